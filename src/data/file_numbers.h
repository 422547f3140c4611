// The numbering of the thirteen files the file manager manages, and of the new records of the
// files that number them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/var.h"

namespace data {

// A file whose new records are numbered: each takes the number one above the highest `number`
// in the file (in the order of the unique key `key`), 1 in an empty file.
struct RecordNumbering {
  const rt::KeyDef* key = nullptr;
  rt::Var* number = nullptr;  // the field of the file's record buffer
};

struct ManagedFile {
  int number;                   // 1 to 13
  rt::File* file;               // one of the record layouts' files; label() is file->def().label
  RecordNumbering numbering{};  // key nullptr: the file does not number its records
  std::string_view label() const { return file->def().label; }
};

// The managed files by number: 1 "CONTACTS", 2 "CODES", 3 "CONTROL", 4 "SCH", 5 "NOTICES",
// 6 "RP3TOKN", 7 "VARIABLE", 8 "zip", 9 "XME", 10 "FLT", 11 "FIL", 12 "CFG", 13 "VHL_Help".
// The report configuration, printer and port files are not managed.
inline constexpr int kManagedFiles = 13;
std::span<const ManagedFile> managed_files();

// The file of number `number`, nullptr outside 1 to 13.
rt::File* managed_file(int number);
// The number of the file labelled `label` (letters compared without regard to case, so
// "RP3Tokn" is "RP3TOKN"); 0 when no managed file has that label.
int managed_file_number(std::string_view label);

// How `file` numbers its new records (the contacts by CON:NUMBER, the file sets by FIL:FILID);
// nullptr when it does not.
const RecordNumbering* record_numbering(const rt::File& file);
// The number a record added to `file` now takes: one above the highest in the file, 1 when it
// holds none. Reads the last record of the numbering key; the record buffer and its memo are
// given back as they were, and the file has no current record afterwards. 0 when the read fails
// with anything but an empty file (the run-time error then says why).
int64_t next_record_number(rt::File& file, const RecordNumbering& numbering);

}  // namespace data
