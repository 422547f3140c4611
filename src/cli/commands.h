// The entries of the subcommands, one file each; subcommands.cpp describes them.
#pragma once

#include "cli/subcommand.h"

namespace cli {

int run_query(const Args& args);
int run_agenda(const Args& args);
int run_export(const Args& args);
int run_import(const Args& args);
int run_backup(const Args& args);
int run_check(const Args& args);

}  // namespace cli
