// Which contact field each of the 22 values of an exchange line fills: names, company,
// salutation, address, zip, phone prompts and numbers, the two amounts, person, action and
// comment. Nothing else of a contact travels (no number, flags, codes or notes).
#pragma once

#include <string>

#include "exchange/ascii_format.h"

namespace exchange {

// The values of the contact in the CON buffer (code page 437), amounts as amount_text.
ExchangeLine contact_line();

// Why the amounts of `values` cannot be read ("amount 1 \"abc\" is not a number"), or "" when
// they can.
std::string amount_fault(const ExchangeLine& values);

// Clears the CON buffer and copies `values` (code page 437, amounts checked with amount_fault)
// into their fields, each cut to its field's width.
void fill_contact(const ExchangeLine& values);

}  // namespace exchange
