// SCHFLAGF: the type menu of the item forms.
#pragma once

// Opens near the current field on the item type `current` ('-' or blank for an open item) and
// returns the letter of the type chosen: '-', 'H', 'P', 'A', 'Q', 'M', 'W' or 'D'; 0 when the
// menu is left with Esc or Ctrl-Esc.
char SCHFLAGF(char current);
