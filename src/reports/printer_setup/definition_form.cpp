// PRNF: the printer definition form; the control strings are edited as notation and stored as
// bytes.
#include "reports/printer_setup/definition_form.h"

#include <array>
#include <string>

#include "data/prn.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "reports/printer_setup/control_notation.h"
#include "ui/form/form.h"

namespace reports::printer_setup {
namespace {

// Room for the longest notation of a 40-byte string ("\xHH" per byte); the field scrolls.
constexpr int kNotationWidth = 160;
constexpr int kLeftTokens = 18;  // tokens 1..18 on the left, 19..35 on the right

// The notation of each token's control string while the form is open; index n - 1.
std::array<rt::String<kNotationWidth>, PRN::CODES>& notations() {
  static std::array<rt::String<kNotationWidth>, PRN::CODES> n;
  return n;
}

// Token n's place: left column rows 4..21, right column rows 4..20.
int token_row(int n) { return 3 + (n <= kLeftTokens ? n : n - kLeftTokens); }
int token_col(int n) { return n <= kLeftTokens ? 2 : 41; }

rt::ScreenDesc definition_window() {
  const rt::Opt text = rt::Opt::kOvertype;
  const rt::Colour label(0x1E);
  rt::ScreenDesc s{.rows = 25, .cols = 80, .row = 1, .col = 1, .colour = 0x1F, .help = "Prnf"};
  s.fields = {
      rt::text(1, 31, "Printer Definition"),
      rt::text(2, 3, "Printer Name"),
      rt::stop_field(2, 15),
      rt::entry_field(2, 16, "@s20", PRN::NAME, "NAME",
                      rt::Opt::kRequired | rt::Opt::kTrimLeft | text),
      rt::text(2, 40, "\\e Esc  ^L form feed  \\\\ \\  \\^ ^  \\x9B byte", label),
      rt::text(3, 3, "Token  Control string"),
      rt::text(3, 42, "Token  Control string"),
  };
  for (int n = 1; n <= PRN::CODES; ++n) {
    s.fields.push_back(
        rt::text(token_row(n), token_col(n) + 1, rt::right(std::to_string(n), 2), label));
    s.fields.push_back(rt::entry_field(token_row(n), token_col(n) + 4, "@s34", notations()[n - 1],
                                       "TOKEN" + std::to_string(n), text));
  }
  s.fields.push_back(rt::stop_field(23, 78));
  s.fields.push_back(rt::pause_field(23, 78));
  return s;
}

// The control string token n prints is kept in CODE(code_of_token(n)).
rt::StrField& code_of(int n) { return *PRN::CODE(PRN::code_of_token(n)); }

void show_notations(ui::Form&) {
  for (int n = 1; n <= PRN::CODES; ++n) notations()[n - 1] = to_notation(code_of(n).clip());
}

ui::WriteStep store_codes(ui::Form& form) {
  if (form.request() == 3) return ui::WriteStep::kWrite;
  for (int n = 1; n <= PRN::CODES; ++n) {
    rt::String<kNotationWidth>& typed = notations()[n - 1];
    const std::optional<std::string> bytes = from_notation(typed.clip());
    rt::StrField& code = code_of(n);
    if (!bytes) {
      form.refuse("Token " + std::to_string(n) + ": unknown \\ or ^ sequence", &typed);
      return ui::WriteStep::kStay;
    }
    if (bytes->size() > code.size()) {
      form.refuse(
          "Token " + std::to_string(n) + ": at most " + std::to_string(code.size()) + " characters",
          &typed);
      return ui::WriteStep::kStay;
    }
    code = *bytes;
    *PRN::LEN(PRN::code_of_token(n)) = static_cast<int>(bytes->size());
  }
  return ui::WriteStep::kWrite;
}

}  // namespace

void PRNF() {
  static const ui::FormDesc form = [] {
    ui::FormDesc f;
    f.procedure = "PRNF";
    f.screen = definition_window();
    f.file = &PRN::FILE;
    f.start = show_notations;
    f.before_write = store_codes;
    return f;
  }();
  ui::run_form(form);
}

}  // namespace reports::printer_setup
