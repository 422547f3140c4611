// EXTRPTW: the report writer. Reports of one's own are written in SQL over the data's plain
// views (contacts, codes, schedule, documents, filters, control) in the sqlite3 shell, opened
// read-only on the current file set with the terminal handed over.
#pragma once

namespace reports {

void EXTRPTW();

}  // namespace reports
