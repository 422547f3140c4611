// The run-time error state: the code and text of the last operation, and the fatal stop.
#include "platform/value/error.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace rt {
namespace {

struct State {
  int code = 0;
  std::string text;
  FatalHandler fatal_handler;
};

// Never destroyed: files declared as globals close (and clear the error) during exit, after a
// function-local static would already be gone.
State& state() {
  static State* s = new State;
  return *s;
}

}  // namespace

std::string standard_error_text(int code) {
  switch (code) {
    case kNoError: return "";
    case kFileNotFound: return "FILE NOT FOUND";
    case 3: return "PATH NOT FOUND";
    case 4: return "TOO MANY FILES OPEN";
    case 5: return "ACCESS DENIED";
    case 21: return "DEVICE NOT READY";
    case 29: return "WRITE FAULT";
    case 31: return "READ FAULT";
    case kEntryNotFound: return "ENTRY NOT FOUND";
    case kRecordNotAvailable: return "RECORD NOT AVAILABLE";
    case kEndOfFile: return "END OF FILE";
    case kRecordNotFound: return "RECORD NOT FOUND";
    case kFileNotOpen: return "FILE NOT OPEN";
    case kDuplicateKey: return "CREATES DUPLICATE KEY";
    case kRecordHeld: return "RECORD IS ALREADY HELD";
    case kRebuildKeys: return "KEY FILE MUST BE REBUILT";
    case kFileAlreadyOpen: return "FILE ALREADY OPEN";
    case kNoCreateAttribute: return "NO CREATE ATTRIBUTE";
    case kExclusiveRequired: return "EXCLUSIVE ACCESS REQUIRED";
  }
  return "ERROR " + std::to_string(code);
}

int error_code() { return state().code; }
const std::string& error_text() { return state().text; }

void set_error(int code) { set_error(code, standard_error_text(code)); }

void set_error(int code, std::string text) {
  state().code = code;
  state().text = std::move(text);
}

void clear_error() { set_error(kNoError, ""); }

void set_fatal_handler(FatalHandler handler) { state().fatal_handler = std::move(handler); }

void fatal(const std::string& text) {
  if (state().fatal_handler) {
    state().fatal_handler(text);
    return;
  }
  std::fprintf(stderr, "Program Stop: %s\n", text.c_str());
  std::exit(1);
}

}  // namespace rt
