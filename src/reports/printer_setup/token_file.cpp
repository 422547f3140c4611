// Checking and rewriting the control tokens that report layouts print.
#include "reports/printer_setup/token_file.h"

#include "data/cfm.h"
#include "data/tok.h"
#include "platform/value/error.h"

namespace reports::printer_setup {

// Checks and rewrites record 1 of the token file through TOK's buffer. Both functions activate the
// file themselves and judge success by the error code that the file calls leave.
bool tokens_whole() {
  CfmActivation files("TOKENS");
  files.check(TOK::FILE);
  TOK::FILE.get(1u);
  if (rt::error_code() != rt::kNoError) return false;
  for (int n = 1; n <= TOK::TOKENS; ++n) {
    if (TOK::T(n)->str() != TOK::token(n)) return false;
  }
  return true;
}

bool write_tokens() {
  CfmActivation files("TOKENS");
  files.check(TOK::FILE);
  TOK::FILE.get(1u);
  // Kept now because the later file call replaces the error code; it decides between put and add.
  const bool exists = rt::error_code() == rt::kNoError;
  for (int n = 1; n <= TOK::TOKENS; ++n) *TOK::T(n) = TOK::token(n);
  if (exists) {
    TOK::FILE.put();
  } else {
    TOK::FILE.add();
  }
  return rt::error_code() == rt::kNoError;
}

}  // namespace reports::printer_setup
