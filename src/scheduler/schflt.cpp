// The schedule filter test.
#include "scheduler/schflt.h"

#include <string>

#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "scheduler/schedule_item.h"

namespace {

// Decides whether the item in the schedule buffer passes the filter in the FLT buffer. SCHFLT is a
// chain of early exits: the flag, plan, code and date tests need only the buffers, and the
// document test, which reads a file, comes after them. Filter letters go through letter, which
// upper-cases them and gives a space for an empty field, so an unset letter asks for nothing.
char letter(const rt::StrField& f) {
  const std::string s = f.str();
  return s.empty() ? ' ' : rt::upper(s[0]);
}

bool same_text(const rt::StrField& a, const rt::StrField& b) {
  return rt::upper(a.clip()) == rt::upper(b.clip());
}

bool contains(const std::string& haystack, const std::string& needle) {
  return rt::upper(haystack).find(rt::upper(needle)) != std::string::npos;
}

// The comparable value of a date: the day number, or with the year ignored month * 100 + day.
int32_t date_value(int32_t date, bool yearless) {
  // With the year ignored, 15 March of any year gives 3 * 100 + 15 = 315, which sorts before 2
  // April, 402.
  return yearless ? rt::month_of(date) * 100 + rt::day_of(date) : date;
}

// Reads the item's document by its code, replacing what the NTC buffer held. A blank code counts
// as not found whatever the read gives, and the error is cleared so that a missing document does
// not look like a file failure later. Kind 'B' accepts any document found.
bool document_passes(char kind) {
  NTC::FILE.clear();
  NTC::NOTICE_CODE = SCH::KNOTICE.str();
  NTC::FILE.get(NTC::BY_NOTICE);
  const bool found = rt::error_code() == rt::kNoError && !SCH::KNOTICE.blank();
  rt::clear_error();
  if (!found) return false;
  if (kind == 'L') return letter(NTC::PRNADR) == 'Y';
  if (kind == 'D') return letter(NTC::PRNADR) == 'N';
  return true;
}

}  // namespace

bool SCHFLT() {
  const char flagged = letter(FLT::FLAGGED);
  if (flagged == 'Y' && SCH::NFLAG.integer() == 0) return false;
  if (flagged == 'N' && SCH::NFLAG.integer() != 0) return false;
  // Plan steps hold day offsets in DATE1 and DATE2, so they must be dropped before the date
  // compares.
  if (scheduler::is_plan_step()) return false;
  if (!FLT::PERSON.blank() && !same_text(FLT::PERSON, SCH::PERSON)) return false;
  if (!FLT::ACTION.blank() && !same_text(FLT::ACTION, SCH::ACTION)) return false;

  const char sflag = letter(FLT::SFLAG);
  const bool yearless = sflag == 'N';
  const auto item = static_cast<int32_t>(SCH::DATE1.integer());
  if (const auto from = static_cast<int32_t>(FLT::DATE1.integer()); from != 0) {
    if (date_value(item, yearless) < date_value(from, yearless)) return false;
  }
  if (const auto to = static_cast<int32_t>(FLT::DATE2.integer()); to != 0) {
    if (date_value(item, yearless) > date_value(to, yearless)) return false;
  }

  // 'R' answers here, so the document, comment and notes filters below are not consulted for it.
  // 'N' only affects the date compares above.
  switch (sflag) {
    case 'R':
      return scheduler::is_template();
    case 'H':
      if (scheduler::status() != 'H') return false;
      break;
    case 'P':
      if (scheduler::status() != 'P' && scheduler::status() != ' ') return false;
      break;
    default:
      break;
  }

  const char nflag = letter(FLT::NFLAG);
  if ((nflag == 'D' || nflag == 'B' || nflag == 'L') && !document_passes(nflag)) return false;
  // The filter text is clipped because its trailing spaces would otherwise have to occur in the
  // comment too.
  if (!FLT::COMFILT.blank() && !contains(SCH::COMMENT.str(), FLT::COMFILT.clip())) return false;
  if (!FLT::MEMFILT.blank() && !contains(SCH::MEMO, FLT::MEMFILT.clip())) return false;
  return true;
}
