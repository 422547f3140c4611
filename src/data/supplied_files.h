// Installing the supplied files (merge variables, control tokens, printer definitions, ports and
// report configuration) into a new program home.
#pragma once

namespace data {

// Writes every supplied file that is missing under rt::home(): data\VARIABLE.DAT,
// data\RP3TOKN.DAT, data\rp3pntr.DAT, data\rp3port.DAT and data\rp3cnfg.DAT, with the contents
// kept in share/data (compiled into the program). A file that exists is left as it is, even
// when the user has changed it. XME.DAT is never written: it is declared but never opened.
//
// Call it at start-up before any of these files is opened; the files must be closed. Returns
// true when every supplied file exists afterwards. On failure it stops at the first file that
// could not be written, removes what it had written of that file (so the next start tries
// again), leaves the run-time error set with a text naming the file and the cause, and returns
// false. Uses the files' record buffers, which it leaves cleared.
bool install_supplied_files();

}  // namespace data
