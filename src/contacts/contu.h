// CONTU: the name list, the contacts by last name.
#pragma once

// Runs the name list until the user leaves it. A browse over the contacts file by
// CON:BY_LASTNAME with the Show menu, locating on CON:LASTNAME, the contact form CONF for Ins,
// Ctrl-C, Enter and Del, and the hot keys Ctrl-F, Ctrl-A and Ctrl-M. Starts in show mode 'A'.
void CONTU();
