// The run-time's error state and its fatal stop.
//
// Every run-time operation sets the error code (0 after success) and its text before it returns;
// callers test them right after the call. The fatal stop is the one way out when nothing can go on.
#pragma once

#include <functional>
#include <string>

namespace rt {

// The codes callers test, with the run-time's texts (standard_error_text).
enum ErrorCode : int {
  kNoError = 0,
  kFileNotFound = 2,        // "FILE NOT FOUND"
  kEntryNotFound = 30,      // "ENTRY NOT FOUND"
  kRecordNotAvailable = 33, // "RECORD NOT AVAILABLE"
  kEndOfFile = 34,          // "END OF FILE"
  kRecordNotFound = 35,     // "RECORD NOT FOUND"
  kFileNotOpen = 37,        // "FILE NOT OPEN"
  kDuplicateKey = 40,       // "CREATES DUPLICATE KEY"
  kRecordHeld = 43,         // "RECORD IS ALREADY HELD"
  kRebuildKeys = 46,        // "KEY FILE MUST BE REBUILT"
  kFileAlreadyOpen = 51,    // "FILE ALREADY OPEN"
  kNoCreateAttribute = 54,  // "NO CREATE ATTRIBUTE"
  kExclusiveRequired = 63,  // "EXCLUSIVE ACCESS REQUIRED"
};

// The text the run-time gives for a code; codes outside the table get "ERROR " + code.
std::string standard_error_text(int code);

int error_code();
const std::string& error_text();
// Sets the code with its standard text.
void set_error(int code);
// Sets the code with a text of the caller's (a device's or SQLite's own message).
void set_error(int code, std::string text);
void clear_error();

// The fatal stop: shows `text` under "Program Stop" and asks "Press Esc to quit program, Enter
// to continue". Returns when the user chooses to continue; ends the program otherwise. The screen
// layer installs the handler that asks; without one the text goes to stderr and the program ends.
using FatalHandler = std::function<void(const std::string& text)>;
void set_fatal_handler(FatalHandler handler);
void fatal(const std::string& text);

}  // namespace rt
