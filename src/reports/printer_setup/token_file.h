// The token file: one record whose field Tn holds BEL and the character n, for n = 1..35.
#pragma once

namespace reports::printer_setup {

// True when record 1 of the token file holds every token as it should.
bool tokens_whole();
// Writes record 1 afresh (adding it when missing). False with the error set.
bool write_tokens();

}  // namespace reports::printer_setup
