// Installing the shipped help into a program home.
#pragma once

namespace help {

// Puts the help we ship (share/help, compiled into the program) into rt::home():
//   - Ordyle.HLP (the help key's pages) when the home has none; an existing file is kept, even
//     when the user has changed it;
//   - the shipped messages into VHL_HELP.DAT when that file is missing or holds no message; a
//     file with messages is left alone.
// Call it at start-up, before the help file is opened by the file manager; it leaves the help file
// as open or closed as it found it, and HLP::REC cleared. Returns true when both are in place. On
// failure leaves the run-time error set with a text naming the file and the cause and returns
// false; what it had written of the failing file is removed again, so the next start tries anew.
bool install_help_files();

}  // namespace help
