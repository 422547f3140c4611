// Small helpers for declaring record layouts and their keys.
#pragma once

#include <cstdint>

#include "platform/store/key.h"
#include "platform/value/record.h"

namespace data {

// The key attributes the layouts use, in the words of the file tables: unique or duplicates
// allowed, blank entries left out ("NoBlanks") or included ("WithBlanks").
inline constexpr unsigned kUniqueNoBlanks = rt::kUnique | rt::kBlanksLeftOut;
inline constexpr unsigned kUniqueWithBlanks = rt::kUnique | rt::kBlanksIncluded;
inline constexpr unsigned kDupsNoBlanks = rt::kDuplicates | rt::kBlanksLeftOut;
inline constexpr unsigned kDupsWithBlanks = rt::kDuplicates | rt::kBlanksIncluded;

// The key component made of `field`: its offset in its record, its size and its type.
inline rt::KeyPart part(const rt::Field& field) {
  const rt::Ref& ref = field.ref();
  return rt::KeyPart{static_cast<uint16_t>(ref.data - field.record().data()), ref.size, ref.type,
                     ref.digits, ref.places};
}

}  // namespace data
