// The month calendar that every date field opens with Ctrl-C.
#pragma once

#include <cstdint>

// Shows the month of `date` (a day number; 0 or an invalid date: today) in a calendar window near
// the current field, with the bar on its day, and lets the user pick a day: arrows move the bar
// within the month (onto a blank cell they are refused with a beep; Up on the first week row and
// Down on the last one go to the same weekday a week earlier or later, in the month before or
// after), PgUp / PgDn change the month and Ctrl-PgUp / Ctrl-PgDn the year (the bar keeps its
// cell, or goes to the nearest day when that cell is blank), Ctrl-Home goes back to the starting
// date. Enter returns the chosen day number; Esc, Ctrl-Esc or F7 return 0. The window is closed
// and what it covered restored before the function returns; the last key code is the key that
// ended it.
int32_t POPCAL(int32_t date);
