// COUNTSCR: the progress text of the exchange runs on the top row.
#pragma once

#include <cstdint>

// Shows at row 1, column 42: the added count, " of ", the read count and " Records Added". With
// `clear` 1 it blanks the 35 columns from column 45 instead.
void COUNTSCR(int32_t read, int32_t added, int32_t clear);
