// Storage faults on demand, for tests: make a chosen write fail as the disk would.
#pragma once

namespace rt {

// The `nth` write from now (1 = the next add, put, delete or restore) fails with SQLite result
// code `result` (SQLITE_FULL, SQLITE_IOERR ...) and changes nothing. 0 clears the fault.
void inject_write_fault(int nth, int result);

}  // namespace rt
