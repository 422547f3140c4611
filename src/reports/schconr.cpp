// SCHCONR, SCHCONTR and SCHCONRB: the schedule of contacts and the tagged items, a section per
// item under a page header naming the contact or the date.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/cnt.h"
#include "data/con.h"
#include "data/context.h"
#include "data/sch.h"
#include "data/tok.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/report_run.h"
#include "reports/schedule_lines.h"
#include "reports/schedule_reports.h"
#include "ui/browse/tag_set.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"

namespace reports {
namespace {

using Lines = std::vector<std::string>;

// How the items of one of these reports are laid out.
struct ItemLayout {
  const char* procedure;
  int page_length;
  Lines (*header)(const std::string& working_date);  // without the page number and the name
  int page_row, page_column;
  bool name_in_header;  // line 6: the contact's name line, centred in 80
  Lines (*item)();      // the item's section up to its first notes line
};

Lines token_line() {
  std::string line;
  place(line, 1, TOK::T1.str());
  place(line, 4, TOK::T4.str());
  return {line};
}

Lines contact_header(const std::string& working_date) {
  Lines out = token_line();
  out.resize(10);
  place(out[4], 34, "SCHEDULE REPORT");
  out[6] = rt::center(working_date, 80);
  place(out[8], 5, "Date     Deadline Task Person   Description                      Page");
  place(out[9], 5, "-------- -------- ---- ------   -----------------------------------------");
  return out;
}

Lines items_header(const std::string& working_date) {
  Lines out = token_line();
  out.resize(9);
  place(out[4], 34, "SCHEDULE REPORT");
  out[5] = rt::center(working_date, 80);
  place(out[7], 5, "Date 1   Date 2    Task   Person Description                        Page");
  place(out[8], 5, "-------- -------- ------ ------ ----------------------------------------");
  return out;
}

// Status, dates, task, person and comment: the item's line in every one of these reports.
std::string item_line() {
  std::string line;
  place(line, 2, SCH::FLAG.str(), 1);
  place(line, 5, short_date(SCH::DATE1));
  place(line, 14, short_date(SCH::DATE2));
  place(line, 24, SCH::ACTION.str(), 6);
  place(line, 31, SCH::PERSON.str(), 6);
  place(line, 38, SCH::COMMENT.str(), 40);
  return line;
}

Lines contact_item() { return {item_line()}; }

// The item under its own contact's name, with the contact's telephones.
Lines item_with_contact() {
  read_item_contact();
  Lines out(3);
  place(out[0], 1, ">");
  place(out[0], 2, first_last_company(), 79);
  out[1] = item_line();
  place(out[2], 5, CON::PMT_PH1.str(), 6);
  place(out[2], 12, CON::PHONE1.str(), 15);
  place(out[2], 29, CON::PMT_PH2.str(), 6);
  place(out[2], 36, CON::PHONE2.str(), 15);
  return out;
}

// clang-format off
const ItemLayout kOneContact{"SCHCONR",   50, contact_header, 9, 75, true,  contact_item};
const ItemLayout kTagged{"SCHCONTR",      50, contact_header, 9, 75, true,  contact_item};
const ItemLayout kWithContacts{"SCHCONRB", 51, items_header,  8, 78, false, item_with_contact};
// clang-format on

rt::Section section(Lines lines) { return rt::Section(0, std::move(lines), false); }

// CON's buffer and current record, put back when the report is done (the calling list shows them).
class KeptContact {
 public:
  KeptContact()
      : pointer_(CON::FILE.pointer()), bytes_(CON::REC.data(), CON::REC.size()), memo_(CON::MEMO) {}
  ~KeptContact() {
    if (pointer_ != 0) {
      CON::FILE.get(pointer_);
      if (rt::error_code() == 0) return;
    }
    std::memcpy(CON::REC.data(), bytes_.data(), bytes_.size());
    CON::MEMO = memo_;
    rt::clear_error();
  }
  KeptContact(const KeptContact&) = delete;
  KeptContact& operator=(const KeptContact&) = delete;

 private:
  uint32_t pointer_;
  std::string bytes_, memo_;
};

// One run of these reports: the pages are opened with the first contact (or item) printed.
class ItemReport {
 public:
  explicit ItemReport(const ItemLayout& layout)
      : layout_(layout),
        run_(layout.procedure, {&SCH::FILE, &CON::FILE, &CNT::FILE, &TOK::FILE}, true) {
    TOK::FILE.get(1);
    rt::clear_error();  // a missing token record prints blanks
    std::vector<rt::SectionField> fields{
        rt::SectionField::shown(layout.page_row, layout.page_column, run_.page_ref(), "@n3")};
    if (layout.name_in_header) fields.push_back(rt::SectionField::text(6, 1, rt::ref(name_), 80));
    header_.emplace(0, layout.header(working_date_text()), false, std::move(fields));
    footer_.emplace(schedule_footer(false));
  }

  // The pages of the contact in CON's buffer begin: its name in the page header, on a page of
  // its own after the first.
  void contact_pages() {
    name_ = rt::center(first_last_company(), 80);
    if (!open_) return open();
    run_.print(*footer_);
    run_.print(*header_);
  }

  // The item in SCH's buffer, then the further lines of its notes.
  void item() {
    if (!open_) open();
    const Lines notes = item_note_lines();
    Lines lines = layout_.item();
    lines.push_back(notes_line(notes[0]));
    run_.print(section(std::move(lines)));
    for (size_t i = 1; i < notes.size(); ++i) {
      run_.print(section({notes_line(notes[i])}));
    }
  }

  bool cancelled() { return run_.cancelled(); }

  void finish() {
    if (!open_) open();
    run_.finish();
  }

 private:
  void open() {
    run_.open({.page_length = layout_.page_length, .header = &*header_, .footer = &*footer_});
    open_ = true;
  }

  const ItemLayout& layout_;
  ReportRun run_;
  rt::String<80> name_;
  std::optional<rt::Section> header_, footer_;
  bool open_ = false;
};

// The items of the contact in CON's buffer, read by the contact key, that `wanted` accepts.
// False when the user cancelled.
template <class Wanted>
bool contact_items(ItemReport& report, Wanted wanted) {
  const rt::Value number = CON::NUMBER.value();
  SCH::FILE.clear(-1);
  SCH::NUMBER = number;
  SCH::FILE.set_at(SCH::KNUMBER);
  for (;;) {
    if (report.cancelled()) return false;
    SCH::FILE.next();
    if (rt::error_code() != 0 || SCH::NUMBER.value() != number) break;
    if (wanted()) report.item();
  }
  rt::clear_error();
  return true;
}

// The tag set in the list's order; sorted back by pointer and emptied when the run is over.
class TaggedInOrder {
 public:
  TaggedInOrder() {
    ctx::TAG_SET.sort(ctx::in_browse_order);
    pointers_.reserve(ctx::TAG_SET.count());
    for (const ctx::TagEntry& tag : ctx::TAG_SET) pointers_.push_back(tag.pointer);
  }
  ~TaggedInOrder() {
    ctx::TAG_SET.sort(ctx::by_pointer);
    ctx::TAG_SET.free();
  }
  TaggedInOrder(const TaggedInOrder&) = delete;
  TaggedInOrder& operator=(const TaggedInOrder&) = delete;
  const std::vector<uint32_t>& pointers() const { return pointers_; }

 private:
  std::vector<uint32_t> pointers_;
};

// The tagged items read by their pointers (one that cannot be read is passed over).
bool tagged_items(ItemReport& report, const std::vector<uint32_t>& pointers) {
  for (uint32_t pointer : pointers) {
    if (report.cancelled()) return false;
    SCH::FILE.get(pointer);
    if (rt::error_code() != 0) {
      rt::clear_error();
      continue;
    }
    report.item();
  }
  return true;
}

// The contact action menu (CONTM) tags contacts, the schedule lists tag items: the menu that
// called the report is still the help context's procedure when it starts.
bool called_from_contact_menu() { return rt::same_ignoring_case(ctx::PROC_NAME.clip(), "Contm"); }

// The schedules of the tagged contacts, a contact's pages after another's; the contact in the
// buffer when none is tagged.
bool tagged_contacts(ItemReport& report, const std::vector<uint32_t>& pointers) {
  const auto every_item = [] { return true; };
  if (pointers.empty()) {
    report.contact_pages();
    return contact_items(report, every_item);
  }
  for (uint32_t pointer : pointers) {
    CON::FILE.get(pointer);
    if (rt::error_code() != 0) {
      rt::clear_error();
      continue;
    }
    report.contact_pages();
    if (!contact_items(report, every_item)) return false;
  }
  return true;
}

}  // namespace
}  // namespace reports

void SCHCONR() {
  using namespace reports;
  const bool flagged_only = ASK_OK("Print Flagged Items Only") == 1;
  if (KEYEXIT()) return;
  const bool with_history = ASK_OK("Include History Items") == 1;
  if (KEYEXIT()) return;
  ItemReport report(kOneContact);
  report.contact_pages();
  const bool done = contact_items(report, [&] {
    const bool history = rt::upper(rt::clip(SCH::FLAG.str())) == "H";
    return (!flagged_only || SCH::NFLAG.integer() != 0) && (!history || with_history);
  });
  if (done) report.finish();
}

void SCHCONTR() {
  using namespace reports;
  const bool contacts = called_from_contact_menu();
  ItemReport report(kTagged);
  const KeptContact kept;  // put back while the files are still checked out
  const TaggedInOrder tags;
  if (contacts) {
    if (!tagged_contacts(report, tags.pointers())) return;
  } else {
    report.contact_pages();
    if (!tagged_items(report, tags.pointers())) return;
  }
  report.finish();
}

void SCHCONRB() {
  using namespace reports;
  ItemReport report(kWithContacts);
  const KeptContact kept;
  const TaggedInOrder tags;
  if (tagged_items(report, tags.pointers())) report.finish();
}
