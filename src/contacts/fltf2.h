// FLTF2_: the criteria of a contact filter.
#pragma once

// A file form on the filter in the buffer (ctx::REQUEST 2 from the filter form): the flag
// condition, a code for each of the ten categories (named as in the control record, each checked
// through the code list), the zip range and the note and comment search texts, then a pause
// field where Enter saves.
void FLTF2_();
