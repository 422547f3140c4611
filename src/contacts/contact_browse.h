// What the name list and the company list share: the row texts, the Show menu, the filter
// description, the hot keys, numbering and copying, and the form. Each list's own file holds its
// window table and calls these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"
#include "ui/browse/browse.h"

namespace contacts {

// The filter description display field of the contact lists (see filter_description()).
extern rt::String<21> FILTER_TEXT;

// Row texts of the contact in the record buffer, cut to `width`:
//   by name:    clipped last name, ", ", clipped first name, ": ", company
//   by company: clipped company, ": ", clipped last name, ", ", first name
std::string name_row(int width);
std::string company_row(int width);

// A hot-key line: `text` at (row, col) with the first letter of every part bright, parts being
// separated by two blanks ("Copy  Mark  Action  Filter" brightens C, M, A and F).
std::vector<rt::ScreenField> hot_key_line(int row, int col, std::string_view text);

// The Show menu (field name "Fflag") on SHOW_MODE at (row, menu_col) with its items "All" and
// "Filtered" at the given columns.
std::vector<rt::ScreenField> show_menu(int row, int menu_col, int all_col, int filtered_col);

// Fills the parts of a contact list that do not depend on its order: the contacts file, 11 rows
// of 49 columns from window row 8, column 3, the tag at column 3 and the flag ("►" for CON:NFLAG
// set) at column 4, one 45-character column at 5 made by `row_text`, the form CONF (called by
// name), numbering by CON:BY_NUMBER, Ctrl-C copies, the filter test contact_shown(), the Show
// menu check, the filter description before every key, and the hot keys Ctrl-F (FLTM), Ctrl-A
// (CONTM) and Ctrl-M (CON_MK, only with the bar on a row).
void describe_contact_list(ui::BrowseDesc& desc, std::string (*row_text)(int width));

// Runs a contact list: the show mode starts as 'A', the description as the current filter's.
void run_contact_list(const ui::BrowseDesc& desc);

}  // namespace contacts
