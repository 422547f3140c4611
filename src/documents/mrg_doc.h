// MRG_DOC: a document text merged for the contact, the schedule item, the document and the
// control record in their record buffers.
#pragma once

#include <string>

namespace documents {

// How a merge ended. The text handed in is changed only by kMerged.
enum class MergeEnd {
  kMerged,    // every variable the rules cover replaced, the text wrapped into lines of 72 again
  kUnmerged,  // print the text as stored: the user quit at an unknown variable or at a schedule
              // item of another contact, or chose to print unmerged a text too long merged
  kStopped,   // the merged text would not fit in a document and the user chose to print nothing
};

// Merges `text`, a copy of a document text (NTC::MEMO) that the caller prints: the documents
// record buffer and the stored document are never changed, so the next contact gets the stored
// text again. Asks "<name> invalid. Quit" for a name in braces that the variable file lacks (No
// leaves it in the text), "Schedule/Contact Mismatch-Quit" for a schedule variable when the item
// in SCH::REC is not the contact's (No leaves the variable), and whether to print unmerged when
// the merged text would exceed 11448 bytes or 159 lines. A group "P" variable stays in place in a
// document of file code "L".
MergeEnd MRG_DOC(std::string& text);

}  // namespace documents
