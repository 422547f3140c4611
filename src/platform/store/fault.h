// Storage faults on demand, and a look at the engine's statements, for tests.
#pragma once

#include <string>

namespace rt {

// The `nth` write from now (1 = the next add, put, delete or restore) fails with SQLite result
// code `result` (SQLITE_FULL, SQLITE_IOERR ...) and changes nothing. 0 clears the fault.
void inject_write_fault(int nth, int result);

// Called with the text of every SQL statement the engine prepares (once per connection and
// text); nullptr stops it. Tests use it to check every statement's query plan.
using SqlObserver = void (*)(const std::string& sql);
void observe_statements(SqlObserver observer);

}  // namespace rt
