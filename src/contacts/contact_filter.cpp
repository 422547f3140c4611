// The show mode, the current filter's kind and description, and the contact filter test.
#include "contacts/contact_filter.h"

#include <array>
#include <string_view>

#include "data/con.h"
#include "data/flt.h"
#include "platform/value/text.h"

namespace {

constexpr int kDescriptionWidth = 21;

std::string upper_clip(const rt::Var& v) { return rt::upper(v.clip()); }

// True when the clipped filter text `wanted` occurs in `text` (both upper-cased).
bool contains(const rt::Var& wanted, std::string_view text) {
  return rt::instring(upper_clip(wanted), rt::upper(text)) > 0;
}

}  // namespace

namespace contacts {

rt::String<1> SHOW_MODE{"A"};
rt::String<1> FILTER_KIND{"C"};

bool current_filter_is_contact() { return rt::upper(FLT::FILECODE.clip()) == "C"; }

std::string filter_description() {
  if (!current_filter_is_contact()) return std::string(kDescriptionWidth, ' ');
  return rt::center(FLT::DESCRIPTION.str(), kDescriptionWidth);
}

bool contact_shown() { return !contact_filter_in_force() || CONFILT(); }

bool contact_filter_in_force() { return SHOW_MODE.clip() == "F" && current_filter_is_contact(); }

}  // namespace contacts

bool CONFILT() {
  const std::string flagged = upper_clip(FLT::FLAGGED);
  if (flagged == "Y" && CON::NFLAG.blank()) return false;
  if (flagged == "N" && !CON::NFLAG.blank()) return false;

  const std::array<const rt::StrField*, 10> wanted = {&FLT::TC1, &FLT::TC2, &FLT::TC3, &FLT::TC4,
                                                      &FLT::TC5, &FLT::TC6, &FLT::TC7, &FLT::TC8,
                                                      &FLT::TC9, &FLT::TC10};
  const std::array<const rt::StrField*, 10> codes = {&CON::C1, &CON::C2, &CON::C3, &CON::C4,
                                                     &CON::C5, &CON::C6, &CON::C7, &CON::C8,
                                                     &CON::C9, &CON::C10};
  for (size_t n = 0; n < wanted.size(); ++n) {
    if (wanted[n]->blank()) continue;
    if (upper_clip(*codes[n]) != upper_clip(*wanted[n])) return false;
  }

  // The zip code and both ends are blank-padded texts of five characters.
  const std::string zip = rt::upper(CON::ZIP.str());
  if (!FLT::ZIPB.blank() && zip < rt::upper(FLT::ZIPB.str())) return false;
  if (!FLT::ZIPE.blank() && zip > rt::upper(FLT::ZIPE.str())) return false;

  if (!FLT::COMFILT.blank() && !contains(FLT::COMFILT, CON::COMMENT.str())) return false;
  // The whole notes: a text written further down is as much a match as one near the top.
  if (!FLT::MEMFILT.blank() && !contains(FLT::MEMFILT, CON::MEMO)) return false;
  return true;
}
