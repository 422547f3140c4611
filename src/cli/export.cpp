// ordyle export --vcard | --ical | --ascii: every contact, or the schedule, to stdout or a file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/contact_text.h"
#include "cli/ical_export.h"
#include "cli/session.h"
#include "cli/vcard_contact.h"
#include "data/con.h"
#include "data/sch.h"
#include "data/zip.h"
#include "exchange/ascii_format.h"
#include "exchange/exchange_fields.h"
#include "exchange/export_encoding.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"

namespace cli {
namespace {

// Writes the contacts or the schedule in one of three formats to a stream that is either stdout or
// a file. run_export() checks the options and opens the main data files before the output, so a
// usage error or a data file that does not open leaves an existing output file as it was. For
// contacts, each_contact() brings one record after another into the CON buffer and the callback
// formats what it finds there; the schedule comes as one finished text. The exit status follows
// the number of entries written, but a read or write error comes before it.
struct Closer {
  void operator()(std::FILE* f) const {
    // stdout belongs to the whole process, so it is left open when the Output goes away.
    if (f != stdout) std::fclose(f);
  }
};
using Output = std::unique_ptr<std::FILE, Closer>;

// The file --output names, created or emptied, never through a symbolic link; stdout without it.
Output open_output(const Args& args, std::string* problem) {
  const auto path = args.value("--output");
  if (!path) return Output(stdout);
  const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (!f) {
    *problem = "cannot write " + *path + ": " + std::strerror(errno);
    // Here fdopen() failed and no stream owns the descriptor. It is closed after the message is
    // built, since close() may change errno.
    if (fd >= 0) ::close(fd);
  }
  // A null pointer makes an empty Output, for which unique_ptr does not call Closer.
  return Output(f);
}

// Every contact in last-name order through `write`; false on a file error (told).
template <typename Write>
bool each_contact(Write write) {
  CON::FILE.set_start(&CON::KNAMNUM);
  for (CON::FILE.next(); rt::error_code() == rt::kNoError; CON::FILE.next()) write();
  // Running past the last contact ends the loop with an error code as well, kRecordNotAvailable;
  // another code means that contacts are missing from the output.
  if (rt::error_code() != rt::kRecordNotAvailable) {
    fail(kFailed, "contacts file: " + utf8(rt::error_text()));
    return false;
  }
  rt::clear_error();
  return true;
}

}  // namespace

int run_export(const Args& args) {
  const int formats = args.has("--vcard") + args.has("--ical") + args.has("--ascii");
  if (formats != 1) return fail(kUsage, "export: give one of --vcard, --ical and --ascii");
  std::string problem;
  if (!open_shared(CON::FILE, "contacts")) return kFailed;
  if (args.has("--ical") && !open_shared(SCH::FILE, "schedule")) return kFailed;
  const Output out = open_output(args, &problem);
  if (!out) return fail(kFailed, problem);

  size_t written = 0;
  bool read = true;
  if (args.has("--vcard")) {
    ZIP::FILE.share();  // the places of the zip codes, when the home has a zip code list
    // The zip code list is optional, so an error from opening it is dropped rather than taken for
    // one of the contacts file.
    rt::clear_error();
    read = each_contact([&] {
      std::fputs(contact_vcard().c_str(), out.get());
      ++written;
    });
  } else if (args.has("--ascii")) {
    const exchange::ExportSetting setting = exchange::export_setting();
    if (!setting.problem.empty()) return fail(kFailed, setting.problem);
    read = each_contact([&] {
      const std::string line = exchange::format_line(exchange::contact_line());
      const bool utf8 = setting.encoding == exchange::ExportEncoding::kUtf8;
      // The line is in code page 437 and goes out byte for byte unless the setting asks for UTF-8.
      std::fputs((utf8 ? rt::cp437_to_utf8(line) : line).c_str(), out.get());
      ++written;
    });
  } else {
    const CalendarText calendar = schedule_calendar();
    if (!calendar.problem.empty()) return fail(kFailed, calendar.problem);
    std::fputs(calendar.text.c_str(), out.get());
    written = calendar.items;
  }
  if (!read) return kFailed;
  // The results of fputs() are not looked at above: ferror() remembers an earlier failure, and the
  // flush brings out one that waited in the buffer, such as a full disk. It has to happen here,
  // because Closer drops the result of fclose().
  if (std::fflush(out.get()) != 0 || std::ferror(out.get())) {
    return fail(kFailed, std::string("cannot write the export: ") + std::strerror(errno));
  }
  return written > 0 ? kDone : kNothingFound;
}

}  // namespace cli
