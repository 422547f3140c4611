// CONLABR: mailing labels, `across` to a row, each row exactly the label's height.
#include "reports/labels.h"

#include <algorithm>
#include <functional>

#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/tok.h"
#include "data/zip.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/contact_lines.h"
#include "reports/print_order.h"
#include "reports/report_run.h"
#include "ui/shared/message.h"

namespace reports {

uint8_t LBL_SINGLE = 0;
int32_t LBL_CAPS = 0;
rt::String<30> LBL_LEADLINE;

namespace {

constexpr size_t kMaxLine = 136;
constexpr int kTextLines = 6;

using Label = std::vector<std::string>;

// A lead line counts against the six text lines label_row prints: put before six composed lines,
// it pushes the last of them off the label. A blank setting clips to "" and adds nothing.
std::vector<std::string> with_lead_line(std::vector<std::string> lines) {
  const std::string lead = rt::clip(LBL_LEADLINE.str());
  if (!lead.empty()) lines.insert(lines.begin(), lead);
  return lines;
}

// Prints the labels `next` hands over (false: no more) in rows of `across`.
bool print_labels(const contacts::LabelFormat& format, bool single,
                  const std::function<bool(Label&)>& next) {
  ReportRun run("CONLABR", {&CON::FILE, &ZIP::FILE, &TOK::FILE}, !single);
  TOK::FILE.get(1);
  rt::clear_error();
  run.open({});
  run.print(rt::Section(0, {rt::clip(TOK::T1.str()) + rt::clip(TOK::T4.str())}, false));
  const bool capitals = LBL_CAPS == kCapitals;
  const rt::Section form_feed(0, {}, true);
  int rows = 0;
  bool more = true;
  while (more) {
    // Seven labels with `across` 3 make rows of 3, 3 and 1: when `next` runs out, the labels
    // already gathered are still printed and `more` ends the outer loop. With six labels the third
    // pass gathers none and leaves without printing an empty row.
    std::vector<Label> labels;
    while (static_cast<int>(labels.size()) < format.across) {
      // Leaving here skips run.finish(). A single label is printed without asking for a cancel.
      if (!single && run.cancelled()) return false;
      Label label;
      if (!(more = next(label))) break;
      labels.push_back(std::move(label));
    }
    if (labels.empty()) break;
    run.print(rt::Section(0, label_row(format, labels, capitals), false));
    // Counts rows down the sheet and starts again after each form feed; a format with 0 rows gets
    // no form feed.
    if (format.rows != 0 && ++rows == format.rows) {
      run.print(form_feed);
      rows = 0;
    }
  }
  run.finish();
  return true;
}

// The format of the code record in the buffer, corrected as the layout editor corrects it.
std::optional<contacts::LabelFormat> chosen_format() {
  const contacts::LabelCheck check = contacts::check_label_format(COD::DESCRIPTION.str());
  if (!check.accepted) {
    for (const std::string& m : check.messages) MESSAGE(m);
    return std::nullopt;
  }
  // The checked description is parsed, not COD's own text, so that the corrections take effect.
  return contacts::parse_label_format(check.description);
}

}  // namespace

std::vector<std::string> label_row(const contacts::LabelFormat& f,
                                   const std::vector<std::vector<std::string>>& labels,
                                   bool capitals) {
  const int blank_before = f.start - 1;
  // Height 6 and start 3 leave two blank lines and room for four of text; a start line below the
  // label leaves room for none. This limit also keeps blank_before + i inside `rows`.
  const int text_lines = std::clamp(f.height - blank_before, 0, kTextLines);
  const int cut = f.width - 2 * f.indent;
  std::vector<std::string> rows(static_cast<size_t>(f.height));
  for (size_t k = 0; k < labels.size(); ++k) {
    // With width 35, margin 2 and indent 1 the first label starts at column 4, the second at 35 +
    // 2 + 1 + 1 = 39, and each line is cut to 33 characters.
    const int column = static_cast<int>(k) * f.width + f.margin + f.indent + 1;
    const size_t shown = std::min(labels[k].size(), static_cast<size_t>(text_lines));
    for (size_t i = 0; i < shown; ++i) {
      std::string& row = rows[static_cast<size_t>(blank_before) + i];
      place(row, column, capitals ? rt::upper(labels[k][i]) : labels[k][i], std::max(cut, 0));
      if (row.size() > kMaxLine) row.resize(kMaxLine);
    }
  }
  // On a row with no text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
  // is emptied.
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

std::vector<std::string> label_lines() {
  look_up_zip();
  return with_lead_line(composed_lines(Mailing::kLabel));
}

// Fills the CON and ZIP buffers themselves, so that the sample takes the same path through
// composed_lines as a real contact. Whatever the two buffers held is lost, and both are left
// cleared.
std::vector<std::string> sample_label_lines() {
  CON::REC.clear();
  CON::FIRSTNAME = "Firstname";
  CON::LASTNAME = "Lastname";
  CON::COMPANY = "Company";
  CON::ADDRESS1 = "Address 1";
  CON::ADDRESS2 = "Address 2";
  CON::ZIPFOUR = "00000-0000";
  ZIP::REC.clear();
  ZIP::CITY = "City";
  ZIP::STATE = "ST";
  ZIP::COUNTRY = "Country";
  std::vector<std::string> lines = with_lead_line(composed_lines(Mailing::kLabel));
  CON::REC.clear();
  ZIP::REC.clear();
  return lines;
}

}  // namespace reports

bool CONLABR() {
  using namespace reports;
  const std::optional<contacts::LabelFormat> format = chosen_format();
  if (!format) return false;
  if (LBL_SINGLE == 1) {
    bool given = false;
    return print_labels(*format, true, [&given](Label& label) {
      if (given) return false;
      label = label_lines();
      return given = true;
    });
  }
  return print_labels(*format, false, [](Label& label) {
    // Unflagged contacts are passed over inside this loop, because returning false would end the
    // whole run.
    while (next_in_order()) {
      if (CON::NFLAG.integer() == 0) continue;
      label = label_lines();
      return true;
    }
    return false;
  });
}

bool print_sample_label() {
  using namespace reports;
  const std::optional<contacts::LabelFormat> format = chosen_format();
  if (!format) return false;
  // Composed only once the format is accepted, so a refused layout leaves the CON and ZIP buffers
  // as they were.
  const Label sample = sample_label_lines();
  bool given = false;
  return print_labels(*format, true, [&](Label& label) {
    if (given) return false;
    label = sample;
    return given = true;
  });
}
