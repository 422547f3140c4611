// The text forms of the supplied files (share/data/*.txt) and their readers.
//
// Each reader takes the whole text and either fills its result and returns true, or returns
// false with `error` naming the line and what is wrong with it ("line 12: token 36 is not 1 to
// 35"); the result is then unspecified. Blank lines and lines starting with '#' are ignored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// variables.txt: "group | name | description", one variable a line.
struct MergeVariable {
  std::string group;        // one letter: B contacts, C printer codes, O other
  std::string name;         // at most 20 characters, as written between the braces
  std::string description;  // at most 30 characters
};
bool parse_variables(std::string_view text, std::vector<MergeVariable>& out, std::string& error);

// printers.txt: "[name]" starts a printer, then "token control-string description" lines.
// A control string is written without blanks; "<ESC>", "<FF>" ... (the ASCII control names,
// "<SP>" a blank, "<LT>" a "<") and "<27>" (a decimal code 0 to 255) stand for one byte each.
struct PrinterDefinition {
  std::string name;                   // at most 20 characters
  std::array<std::string, 36> token;  // token[n]: the control string of token n (1 to 35)
};
bool parse_printers(std::string_view text, std::vector<PrinterDefinition>& out, std::string& error);
// The bytes a control string's notation stands for; false (and `error` says why) when a
// bracket names no control character.
bool decode_control_string(std::string_view notation, std::string& bytes, std::string& error);

// ports.txt: one port name (1 to 4 characters) a line.
bool parse_ports(std::string_view text, std::vector<std::string>& out, std::string& error);

// report-config.txt: "default X" and "letter | printer | port" lines for slots A to D.
struct PrinterSlot {
  std::string printer;  // at most 20 characters; empty: the slot is not used
  std::string port;     // at most 4 characters
};
struct ReportConfig {
  char default_slot = 'A';
  std::array<PrinterSlot, 4> slots;  // A, B, C, D
};
bool parse_report_config(std::string_view text, ReportConfig& out, std::string& error);

}  // namespace data
