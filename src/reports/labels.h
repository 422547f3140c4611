// Mailing labels: the label report CONLABR, its settings and the label rows it prints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contacts/codlabed.h"
#include "platform/value/variables.h"

namespace reports {

// Set by the label and envelope dialogues just before their reports run.
extern uint8_t LBL_SINGLE;           // 1: the contact in the buffer only; 0: every flagged contact
extern int32_t LBL_CAPS;             // 512: lines in upper case; 0: as stored
extern rt::String<30> LBL_LEADLINE;  // first line of every label; blank: none
inline constexpr int32_t kCapitals = 512;

// The lines of one label row of up to `format.across` labels: exactly `format.height` lines,
// (start - 1) blank, then at most six text lines (fewer when the label is too short below its
// start line), then blank. The k-th label's lines start at column (k - 1) x width + margin +
// indent + 1 and are cut to width - 2 x indent; a line holds at most 136 characters.
std::vector<std::string> label_row(const contacts::LabelFormat& format,
                                   const std::vector<std::vector<std::string>>& labels,
                                   bool capitals);

// The lines of the contact in the buffer on a label: the lead line when there is one, then the
// composed lines (its zip code looked up).
std::vector<std::string> label_lines();
// The sample label's lines: the placeholder texts in place of a contact.
std::vector<std::string> sample_label_lines();

}  // namespace reports

// Prints labels in the format of the code record in COD's buffer: the contact in CON's buffer
// (LBL_SINGLE 1, no build window) or every flagged contact read forward from where
// ask_print_order() left the contacts file; routes the work file. A layout CODLABED refuses is told
// with MESSAGE and nothing is printed. False when nothing was routed (refused, or Esc while
// building).
bool CONLABR();
// One label with the placeholder texts, through the single-contact run.
bool print_sample_label();
