// ordyle query TEXT: the contacts whose name, company, phone or e-mail address holds the text.
#include <cstdio>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/contact_text.h"
#include "cli/session.h"
#include "data/con.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace cli {
namespace {

// Looks a text up in the contacts file by reading every record in key order and testing its fields
// in memory. run_query folds the search text once and derives its digits; matches() then reads the
// current CON record, so it only makes sense between two calls of next(). Output is gathered in a
// string and printed after the whole file was read, so a read error leaves stdout empty.
std::string folded(std::string text) {
  for (char& c : text) c = rt::upper(c);
  return text;
}

std::string digits_of(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// Only the haystack is folded here; a needle passed in lower case would not be found.
bool contains(const std::string& haystack, const std::string& needle) {
  return folded(haystack).find(needle) != std::string::npos;
}

// `needle` is folded already; `dialled` its digits when it is a phone number (only digits,
// blanks and - ( ) / + .), else "".
bool matches(const std::string& needle, const std::string& dialled) {
  // A number matches as typed or by its bare digits: "030-12" gives "03012", which is found in
  // "(030) 1234" through "0301234".
  const auto phone = [&](const std::string& number) {
    return contains(number, needle) ||
           (!dialled.empty() && digits_of(number).find(dialled) != std::string::npos);
  };
  return contains(full_name(), needle) || contains(utf8(CON::COMPANY.str()), needle) ||
         phone(CON::PHONE1.str()) || phone(CON::PHONE2.str()) || contains(email_address(), needle);
}

std::string phone_text(const rt::StrField& label, const rt::StrField& number) {
  const std::string n = utf8(number.str());
  const std::string l = utf8(label.str());
  return n.empty() || l.empty() ? n : l + " " + n;
}

}  // namespace

int run_query(const Args& args) {
  const std::string needle = folded(args.operands[0]);
  if (needle.find_first_not_of(' ') == std::string::npos) {
    return fail(kUsage, "query: the text to look for is empty");
  }
  // A text such as "-" passes this test but has no digits; dialled is then "" and matches()
  // compares the text only as typed.
  const bool phone_like = needle.find_first_not_of("0123456789 -()/+.") == std::string::npos;
  const std::string dialled = phone_like ? digits_of(needle) : "";
  const bool mail_program = args.has("--mail-query");
  if (!open_shared(CON::FILE, "contacts")) return kFailed;

  std::string lines;
  int found = 0;
  CON::FILE.set_start(&CON::KNAMNUM);
  for (CON::FILE.next(); rt::error_code() == rt::kNoError; CON::FILE.next()) {
    if (!matches(needle, dialled)) continue;
    if (mail_program) {
      const std::string address = email_address();
      // Skipped before the count, so the heading and the exit status cover only contacts with an
      // address.
      if (address.empty()) continue;
      lines += address + "\t" + full_name() + "\t" + utf8(CON::COMPANY.str()) + "\n";
    } else {
      lines += std::to_string(CON::NUMBER.integer()) + "\t" + full_name() + "\t" +
               utf8(CON::COMPANY.str()) + "\t" + phone_text(CON::PMT_PH1, CON::PHONE1) + "\t" +
               phone_text(CON::PMT_PH2, CON::PHONE2) + "\t" + email_address() + "\n";
    }
    ++found;
  }
  // The loop stops on any error code; only this one means the end of the file.
  if (rt::error_code() != rt::kRecordNotAvailable) {
    return fail(kFailed, "contacts file: " + utf8(rt::error_text()));
  }
  rt::clear_error();
  // A mail program takes the first line for a message to show.
  if (mail_program) {
    std::printf("%d %s found in ordyle\n", found, found == 1 ? "address" : "addresses");
  }
  std::fputs(lines.c_str(), stdout);
  return found > 0 ? kDone : kNothingFound;
}

}  // namespace cli
