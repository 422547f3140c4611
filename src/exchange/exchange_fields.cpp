// The contact fields of the exchange line, in the order of the line.
#include "exchange/exchange_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "data/con.h"
#include "platform/value/value.h"

namespace exchange {
namespace {

// nullptr marks the two amounts (values 18 and 19).
const std::array<rt::StrField*, kExchangeValues>& text_fields() {
  // The position here is the position in the line, for reading and writing alike: moving an entry
  // changes the file format, and the two nullptr entries must stay at kAmount1 and kAmount2.
  static const std::array<rt::StrField*, kExchangeValues> fields = {
      &CON::MR,         &CON::FIRSTNAME, &CON::MI,      &CON::LASTNAME, &CON::SUFFIX,   &CON::TITLE,
      &CON::DEPARTMENT, &CON::COMPANY,   &CON::SAL,     &CON::ADDRESS1, &CON::ADDRESS2, &CON::ZIP,
      &CON::FOUR,       &CON::PMT_PH1,   &CON::PMT_PH2, &CON::PHONE1,   &CON::PHONE2,   nullptr,
      nullptr,          &CON::PERSON,    &CON::ACTION,  &CON::COMMENT};
  return fields;
}

// Counted from 0, so these are the 18th and 19th values of the line.
constexpr size_t kAmount1 = 17, kAmount2 = 18;

// Rounded, not truncated: in binary floating point 0.29 * 100 falls just under 29 and would lose a
// hundredth.
int64_t hundredths(const rt::DecimalField& amount) { return std::llround(amount.number() * 100); }

}  // namespace

ExchangeLine contact_line() {
  ExchangeLine values;
  for (size_t i = 0; i < kExchangeValues; ++i) {
    if (const rt::StrField* f = text_fields()[i]) values[i] = f->clip();
  }
  values[kAmount1] = amount_text(hundredths(CON::AMOUNT1));
  values[kAmount2] = amount_text(hundredths(CON::AMOUNT2));
  return values;
}

std::string amount_fault(const ExchangeLine& values) {
  // Stops at the first amount that cannot be read; the user sees them numbered 1 and 2. An empty
  // value passes, as parse_amount reads it as 0.
  for (const size_t i : {kAmount1, kAmount2}) {
    if (!parse_amount(values[i])) {
      return "amount " + std::to_string(i - kAmount1 + 1) + " \"" + values[i] +
             "\" is not an amount";
    }
  }
  return "";
}

void fill_contact(const ExchangeLine& values) {
  // Without this, fields that no value fills would carry over from the contact handled before.
  CON::FILE.clear();
  for (size_t i = 0; i < kExchangeValues; ++i) {
    // Straight into the field's bytes, cut and blank-padded as an assignment would.
    if (const rt::StrField* f = text_fields()[i]) {
      const rt::Ref& to = f->ref();
      // A value of 3 characters in a field of 10 is followed by 7 blanks; one of 12 loses its last
      // 2.
      const size_t n = std::min<size_t>(values[i].size(), to.size);
      std::memcpy(to.data, values[i].data(), n);
      std::memset(to.data + n, ' ', to.size - n);
    }
  }
  // value_or(0) would turn an unreadable amount into 0 without a word, which is why callers run
  // amount_fault first.
  CON::AMOUNT1 = rt::Value(static_cast<double>(parse_amount(values[kAmount1]).value_or(0)) / 100);
  CON::AMOUNT2 = rt::Value(static_cast<double>(parse_amount(values[kAmount2]).value_or(0)) / 100);
}

}  // namespace exchange
