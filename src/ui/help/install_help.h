// Installing the shipped help into a program home.
#pragma once

namespace help {

// Puts the help we ship (share/help, compiled into the program) into rt::home():
//   - Ordyle.HLP (the help key's pages) when the home has none; an existing file is kept, even
//     when the user has changed it;
//   - each shipped message that VHL_HELP.DAT lacks (by procedure and label), so that a home made
//     by an earlier version gets the messages of new screens; a message the home has, written or
//     changed by its users, is kept as it is.
// Call it at start-up, before the help file is opened by the file manager; it leaves the help file
// as open or closed as it found it, and HLP::REC cleared. Returns true when both are in place. On
// failure leaves the run-time error set with a text naming the file and the cause and returns
// false; what it had written of the failing file is removed again, so the next start tries anew.
bool install_help_files();

}  // namespace help
