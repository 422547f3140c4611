// A contact as a vCard 4.0, and a vCard (3.0 or 4.0) as a contact: names, organisation and
// department, title, the address with the place its zip code names, both phones with their
// labels as TYPE, the comment's e-mail address, the notes and the codes as CATEGORIES.
#pragma once

#include <string>

#include "cli/vcard_text.h"

namespace cli {

// The vCard of the contact in the CON buffer (folded, CR LF line ends). Its UID stays the same
// from one export to the next (the contact's number in its file set). The place of the zip code
// comes from the zip code file when it is open.
std::string contact_vcard();

// Clears the CON buffer and fills it from `card`; the contact's number and flag are left to the
// caller. False, with `error` set, for a card that names no one (no N, FN or ORG).
bool card_to_contact(const Card& card, std::string* error);

}  // namespace cli
