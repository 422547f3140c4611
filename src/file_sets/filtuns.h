// FILTUNS: choosing the current file set.
#pragma once

// Shows FILTU to pick a set, opening at the set in FIL::REC. A set chosen becomes current: its
// number goes into CFN::FILID and record 1 of the configuration file, and FIL_STP gives the six
// files its names (files of the former set in use are given up; the next CFM_CHECK opens the
// new set's) and sets up its control record; FIL::REC holds the chosen set. Leaving without a
// choice reads the set that was in FIL::REC back and changes nothing. A set whose number cannot
// name files is refused with a message and changes nothing.
void FILTUNS();
