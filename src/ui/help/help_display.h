// The help key's display: a window showing the page of the run-time help file (Ordyle.HLP in the
// program home, format in help_pages.h) for the help identifier of the screen in use.
#pragma once

#include <string>

namespace help {

// The run-time help file's name, relative to the program home ("Ordyle.HLP" unless set).
void set_help_file(const std::string& dos_name);
const std::string& help_file();

// Shows the page for `id` in a window over the screen until the user leaves it with Esc (or
// Ctrl-Esc); Up/Down scroll a line, PgUp/PgDn a window's height, Home/End go to the ends. A
// screen with no page of its own gets a page saying so; a help file that cannot be read gets a
// page naming it and the reason. The file is read afresh each time, so edits show at once. The
// window is closed before returning, restoring the screen.
void show_help_page(const std::string& id);

// Makes the help key (7000) of every field loop show the page of its screen's help identifier.
// Starting the screen layer removes the handler: call this after rt::start_screen().
void install_help_display();

}  // namespace help
