// CODTU: the code list, showing the codes of the code context (contacts/code_context.h).
#pragma once

// A browse (ui/browse/browse.h) over the code file by COD:KCODE, locating on the code, with the
// form CODF. It shows only the codes whose type and category are the code context's (every code
// when the context has no type). Titled by the type ("Code" with the category's name from the
// control record below it, "People", "Action", "Action Plan", "Labels" with the legend
// "L I N S A W M"). With ctx::REQUEST 4 it opens at the code in COD:CODE and Enter returns the
// chosen code in COD's buffer with ctx::REQUEST 0; leaving keeps 4.
void CODTU();
