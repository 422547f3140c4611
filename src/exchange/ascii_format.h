// The comma-delimited exchange file of contacts: 22 quoted values per line, CR LF line ends. This
// unit knows only the text of a line; which contact field each value fills is exchange_fields.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr size_t kExchangeValues = 22;
// A value read is cut to this many characters before it is cut to its field.
inline constexpr size_t kMaxValueChars = 255;
inline constexpr char kEndOfFile = 26;  // Ctrl-Z

using ExchangeLine = std::array<std::string, kExchangeValues>;

// One line with its CR LF: every value in double quotes, its trailing blanks removed and each
// double quote inside it replaced by a blank, joined by "," with no blank after the comma.
std::string format_line(const ExchangeLine& values);

// The values of one line (without its line end): a value that starts with a double quote runs
// to the next lone double quote (a comma inside belongs to it) and whatever follows up to the
// next comma is ignored; any other value runs to the next comma; two double quotes in a row stand
// for one. Blanks before an opening quote are passed over, so `"a", "b"` reads as a and b. Each
// value is cut to kMaxValueChars; values missing at the end are empty, extra ones are ignored.
ExchangeLine parse_line(std::string_view line);
// The same into `values`, whose texts keep their room: a run of lines allocates nothing.
void parse_line(std::string_view line, ExchangeLine* values);

// An amount of hundredths as text: whole, with only the decimals it needs ("12.5", "-99999.99",
// "0"), so that every amount a DECIMAL(7,2) field holds reads back to the same value.
std::string amount_text(int64_t hundredths);
// The hundredths an amount text stands for: blanks and thousands commas are passed over, a
// leading '+' or '-' and up to two decimals are taken, an empty text is 0. nullopt for anything
// else (letters, three decimals, more than 7 digits).
std::optional<int64_t> parse_amount(std::string_view text);

}  // namespace exchange
