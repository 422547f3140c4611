// ordyle import FILE: vCards as new flagged contacts, an iCalendar's events and to-dos as items of
// the contact --contact names, or the 22-value exchange file; which one the content says.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/ical_import.h"
#include "cli/session.h"
#include "cli/vcard_contact.h"
#include "cli/vcard_text.h"
#include "data/con.h"
#include "data/sch.h"
#include "exchange/ascii_import.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"

namespace cli {
namespace {

// Reads the file whole, tells from its first characters which of three formats it has and passes
// it to the import for that format. vCards and calendars are parsed from the text already in
// memory, while import_contacts() gets the path of an exchange file. Each way opens the data files
// it needs before it adds anything, reports on stderr and gives the exit status. A card or
// calendar entry that cannot be used is skipped and the rest goes on.
enum class Kind { kVcard, kCalendar, kAscii };

// The whole of a regular file; false with `problem` set.
bool read_file(const std::string& path, std::string* text, std::string* problem) {
  // O_NONBLOCK keeps open() from waiting on a named pipe that has no writer; the test for a
  // regular file then turns the pipe away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *problem =
        "cannot read " + path + ": " + (fd < 0 ? std::strerror(errno) : "not a regular file");
    if (fd >= 0) ::close(fd);
    return false;
  }
  char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      // A signal interrupted the read before it gave any data; the loop's condition reads again.
      if (errno == EINTR) continue;
      *problem = "cannot read " + path + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    text->append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

Kind kind_of(std::string_view text) {
  // Some programs put a UTF-8 byte order mark first, which would hide the BEGIN.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const size_t start = text.find_first_not_of(" \t\r\n");
  // Sixteen characters hold the longer mark, "BEGIN:VCALENDAR" with its 15. A text of nothing but
  // blanks gives an empty head and counts as kAscii.
  std::string head(text.substr(start == std::string_view::npos ? text.size() : start, 16));
  // iCalendar and vCard names may be written in either case.
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (head.starts_with("BEGIN:VCARD")) return Kind::kVcard;
  if (head.starts_with("BEGIN:VCALENDAR")) return Kind::kCalendar;
  return Kind::kAscii;
}

// The contact number above the highest (2 in an empty file, as the exchange import counts).
int32_t next_number() {
  CON::FILE.clear();
  // Stepping back from the end of the number key lands on the highest number.
  CON::FILE.set_end(&CON::BY_NUMBER);
  CON::FILE.previous();
  const int32_t highest =
      rt::error_code() == rt::kNoError ? static_cast<int32_t>(CON::NUMBER.integer()) : 1;
  rt::clear_error();
  // A highest number of 41 gives 42; one below 1 is treated as 1 and gives 2.
  return (highest < 1 ? 1 : highest) + 1;
}

// How often a card is tried again when a station took its number meanwhile.
constexpr int kNumberTries = 5;

// Adds the card as a new flagged contact numbered above the highest; "" when added, else why not.
std::string add_card(const Card& card) {
  std::string error = card.error;
  // A card that could not be read comes with its error set, so the loop is not entered and that
  // error is returned.
  for (int tries = 0; error.empty() && tries < kNumberTries; ++tries) {
    const int32_t number = next_number();  // before the buffer is filled: this reads the file
    if (!card_to_contact(card, &error)) break;
    CON::NUMBER = number;
    CON::NFLAG = 1;
    CON::FILE.add();
    if (rt::error_code() == rt::kNoError) return "";
    // On a duplicate key `error` stays empty, so the loop goes round again and next_number() looks
    // up a new highest number. Another error fills `error` and ends the loop.
    if (rt::error_code() != rt::kDuplicateKey) {
      error = "line " + std::to_string(card.line) + ": " + rt::cp437_to_utf8(rt::error_text());
    }
  }
  // With `error` still empty, each of the tries met a number already taken.
  return error.empty() ? "line " + std::to_string(card.line) + ": no free contact number" : error;
}

int import_vcards(const std::string& path, const std::string& text) {
  if (!open_shared(CON::FILE, "contacts", true)) return kFailed;
  size_t added = 0;
  for (const Card& card : read_cards(text)) {
    if (const std::string error = add_card(card); !error.empty()) {
      std::fprintf(stderr, "ordyle: %s %s: card skipped\n", path.c_str(), error.c_str());
    } else {
      ++added;
    }
  }
  std::fprintf(stderr, "ordyle: %zu %s added from %s\n", added, added == 1 ? "contact" : "contacts",
               path.c_str());
  // Skipped cards do not make the import fail: one card added out of ten is still kDone.
  return added > 0 ? kDone : kNothingFound;
}

int import_items(const std::string& path, const std::string& text, const Args& args) {
  const auto number = args.value("--contact");
  if (!number)
    return fail(kUsage, "import: an iCalendar needs --contact N, the contact to schedule for");
  int32_t contact = 0;
  // The order matters: with one to nine digits and nothing else, stoi() cannot throw, and the
  // highest value, 999999999, fits an int32_t. Number 0 is refused.
  if (number->empty() || number->size() > 9 ||
      number->find_first_not_of("0123456789") != std::string::npos ||
      (contact = std::stoi(*number)) == 0) {
    return fail(kUsage, "import: --contact needs a contact number");
  }
  if (!open_shared(CON::FILE, "contacts") || !open_shared(SCH::FILE, "schedule", true))
    return kFailed;
  // The contact is looked up before the first item is added, so that no items are stored for a
  // number without a contact.
  CON::FILE.clear();
  CON::NUMBER = contact;
  CON::FILE.get(CON::BY_NUMBER);
  if (rt::error_code() != rt::kNoError) {
    rt::clear_error();
    return fail(kFailed, "there is no contact number " + *number + " in file set " +
                             std::to_string(session_set()));
  }
  const CalendarImport result = import_calendar(text, contact);
  for (const std::string& why : result.skipped) {
    std::fprintf(stderr, "ordyle: %s %s: skipped\n", path.c_str(), why.c_str());
  }
  std::fprintf(stderr, "ordyle: %zu schedule %s added from %s\n", result.added,
               result.added == 1 ? "item" : "items", path.c_str());
  // The count has been told by now, since items added before the error stay in the schedule.
  if (!result.problem.empty()) return fail(kFailed, result.problem);
  return result.added > 0 ? kDone : kNothingFound;
}

}  // namespace

int run_import(const Args& args) {
  // There must be at least one operand; this is not tested here.
  const std::string& path = args.operands[0];
  std::string text, problem;
  if (!read_file(path, &text, &problem)) return fail(kFailed, problem);
  switch (kind_of(text)) {
    case Kind::kVcard:
      return import_vcards(path, text);
    case Kind::kCalendar:
      return import_items(path, text, args);
    case Kind::kAscii:
      break;
  }
  if (!open_shared(CON::FILE, "contacts", true)) return kFailed;
  const exchange::ExchangeResult result = exchange::import_contacts(path);
  std::fprintf(stderr, "ordyle: %s\n", rt::cp437_to_utf8(result.message).c_str());
  // The message printed above already tells the failure, so fail() is not called for it again.
  if (!result.ok) return kFailed;
  return result.count.added > 0 ? kDone : kNothingFound;
}

}  // namespace cli
