// ZIPLU: the zip code list, and the zip code look-up of the forms.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen/keys.h"

// A browse (ui/browse/browse.h) over the zip code file by ZIP:KZIP, locating on the zip code,
// with the form ZIPF. Ctrl-L (kZipLoadKey) asks for a postal code list to import (ZIPIMPF). With
// ctx::REQUEST 4 it opens at the zip code in ZIP:ZIP and Enter returns the chosen record in ZIP's
// buffer with ctx::REQUEST 0; leaving keeps 4.
void ZIPLU();

namespace contacts {

// The key that loads a postal code list, in the list and in the form of a new zip code (an empty
// list opens that form at once). Ctrl-I, "Import", arrives from terminals as Tab: "Load".
inline constexpr int kZipLoadKey = rt::key::ctrl('L');

// What a zip code field's look-up found.
struct ZipLookup {
  enum Outcome {
    kBlank,      // nothing typed: accepted, ZIP's buffer cleared (no place to show)
    kFound,      // in the file: ZIP's buffer holds its record
    kChosen,     // not in the file, chosen in ZIPLU: ZIP's buffer holds the chosen record
    kAbandoned,  // not in the file and the user left ZIPLU: ZIP's buffer as it was on entry
  } outcome = kBlank;
  std::string zip;  // the zip code for the field (as stored), blank unless found or chosen
};

// The check of a zip code field (contact form, letter settings): looks `typed` up in the zip
// code file and, when it is not there (also for "?"), opens ZIPLU for choosing at the typed
// value. ctx::REQUEST is as it was on entry when it returns.
ZipLookup look_up_zip(std::string_view typed);

}  // namespace contacts
