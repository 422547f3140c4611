// ordyle --sql: the sqlite3 shell on the current file set, read-only.
#pragma once

// Replaces this process with the sqlite3 shell on the current file set of rt::home()
// (data::sql_shell_command). Returns only when that cannot be done, with the exit status,
// having said why on stderr: 1 when the home is not ready, 127 when the shell cannot be run.
int run_sql_shell();
