// VPM_IDLE: the idle procedure, run by the screen layer after half a second without a key. It
// refreshes the status line and, on a menu, the help for the highlighted item.
#pragma once

#include <functional>
#include <string_view>

// Where and how the idle display shows its two items. Rows and columns are display positions; a
// row of 0 leaves that item out. A colour of 99 keeps the current colour; any other value is an
// attribute byte.
//
// The memory figure starts switched off (row 0): display row 22 is taken by the key-help lines,
// which the browses fill across the whole width, so there is no place for it that every screen
// leaves free. The status message fits after the forms' key-help line (columns 38 to 67).
struct IdleDisplay {
  bool enabled = true;  // the global switch: false makes VPM_IDLE do nothing
  int status_row = 22, status_col = 38, status_colour = 99;
  // The status message belongs to the window of the form that set it: drawn only while exactly
  // this many screens are open, so never over a window opened on top (0: whatever is open).
  int status_screens = 0;
  int memory_row = 0, memory_col = 68, memory_colour = 99;
};
inline constexpr int kKeepColour = 99;

// The settings in force (one for the program).
IdleDisplay& idle_display();

// When enabled:
//   - the global status message (30 characters) when it is not all blanks (the forms set it at
//     every field; a blank one is left undrawn so that it never wipes a browse's key-help line)
//     and its form's window is the top screen (status_screens);
//   - "Mem " + free memory in kilobytes + "k", blank-padded to 13 characters (never past column
//     80); left out when the figure cannot be read;
//   - when the current model is "VeltoMenu" and a menu item is highlighted, the help message with
//     the label "Choice" + the item's number. The idle display is switched off while that help
//     shows (it may wait for a key) and switched on again afterwards.
void VPM_IDLE();

// Puts a notice of the field loop (UTF-8) into the status message. It may name a character that
// code page 437 lacks ("Character not available: Ł"): the idle display then shows the character
// itself for as long as the status message holds the notice. An empty text ends the notice: the
// status message it replaced comes back, unless the message was set to another since.
void show_status_notice(std::string_view utf8);

// What shows the help message for a label; VELTOHELP unless a test replaces it (an empty function
// restores it).
void set_choice_help(std::function<void(std::string_view label)> show);
