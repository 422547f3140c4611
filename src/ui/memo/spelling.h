// The spelling check of the memo editor (F4): the exchange files "Spellck.fil" and "Config.SC3"
// in the program home, and SPELL, which runs the checker on them with the terminal handed over.
//
// The checker is aspell with its English dictionary, or the command of the last `SPELL = ...`
// line of ordyle.conf (split at blanks, no shell); either way the path of "Spellck.fil" is its
// last argument, and it corrects that file in place.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/memo/memo_block.h"

namespace ui::memo {

inline constexpr char kSpellFile[] = "Spellck.fil";
inline constexpr char kSpellConfig[] = "Config.SC3";

// "Spellck.fil": one line per text line of `buffer` (all `lines` of `width`), trailing blanks
// removed, each ended by CR LF.
std::string spell_file_text(std::string_view buffer, int lines, int width);
// "Config.SC3": the 28-byte record of the window and colours, little-endian.
std::string spell_config(const MemoBlock& block);
// The lines of "Spellck.fil" back into `buffer`, blanked first: line n of the file gives text line
// n (cut to `width`, blank-padded); missing lines stay blank, lines past the last are not read.
void read_spell_file(std::string_view contents, std::string& buffer, int lines, int width);

// The checker's program and arguments from the text of ordyle.conf, without the file's path.
std::vector<std::string> spell_command(std::string_view settings);

// Runs the spelling check on `buffer` as F4 does: writes the exchange files, calls SPELL and reads
// the corrected lines back, then shows "Spelling Check Done" until a key. With no checker to run,
// or one that fails, a message says so and `buffer` stays as it was. False then.
bool check_spelling(std::string& buffer, const MemoBlock& block);

}  // namespace ui::memo

// Runs the spelling checker on the exchange files with every data file given up meanwhile,
// under the "Switching programs" screen. False, after a message, when there is no checker or it
// failed.
bool run_spelling_checker();
void SPELL();
