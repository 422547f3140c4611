// Reading and writing the control record (record 1 of the control file) for the date prompts.
#pragma once

namespace calendar {

enum class ControlRecord { kFound, kMissing, kFailed };

// Reads record 1 of CNT::FILE into CNT::REC. kMissing when the file has no such record (the
// buffer is then cleared). Any other failure is a fatal stop naming the file and its error, and
// gives kFailed (the buffer as it was) should the user choose to go on.
ControlRecord read_control_record();
// Writes CNT::REC as the control record: rewrites record 1 when it was found, adds it when it was
// missing. A failed write is a fatal stop naming the file and its error; nothing is written then.
void write_control_record(ControlRecord read);

}  // namespace calendar
