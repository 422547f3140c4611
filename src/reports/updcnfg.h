// UPDCNFG: the four printer slots, an update form on the configuration record (request code 2).
#pragma once

// Slot A needs a printer; a blank slot has no port. A printer or port not in its file opens
// its look-up list (F4 opens it at any time), whose choice is taken.
void UPDCNFG();
