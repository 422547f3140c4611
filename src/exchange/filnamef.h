// FILNAMEF: the form for the exchange file's name (XME:PATH).
#pragma once

// A memory form: "ASCII Path and File Name :" over XME:PATH. Ctrl-Enter or Enter on the name
// completes it; the caller tests KEYEXIT to learn whether the user left instead.
void FILNAMEF();
