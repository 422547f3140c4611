// The registry table of the documents subsystem's procedures.
#include "documents/documents_procedures.h"

#include <array>

#include "data/context.h"
#include "documents/memf.h"
#include "documents/ntcf.h"
#include "documents/ntcfb.h"
#include "documents/ntcimpp.h"
#include "documents/ntclu.h"
#include "documents/ntcp.h"
#include "documents/ntcpb.h"
#include "documents/schntc.h"
#include "documents/sel_var.h"

namespace documents {
namespace {

// By name NTCPS prints the document of a form whose request code is the current one.
void ntcps() { NTCPS(ctx::REQUEST); }

// clang-format off
constexpr std::array<ui::Procedure, 14> kProcedures = {{
    {"NTCLU",    NTCLU,    "Ntclu",    "Writer: the documents by code, for writing and choosing"},
    {"NTCF",     NTCF,     "Ntcf",     "document form: code, subject and text in the editor"},
    {"NTCFB",    NTCFB,    "Ntcfb",    "print options of a document: margins, address, close, history"},
    {"NTCIMPP",  NTCIMPP,  "Ntcimpp",  "Import ASCII File: a new document from a text file"},
    {"NTCP",     NTCP,     "NTCP",     "letter run: the document printed as letters for one or the flagged contacts"},
    {"NTCPB",    NTCPB,    "NTCPB",    "Documents/Letters: the batch dialogue of the letter run"},
    {"NTCPS",    ntcps,    "Ntcps",    "Ctrl-P of the document form: its document printed as letters"},
    {"NTCRB",    NTCRB,    "NTCRB",    "Letter/Document: one letter for the current contact"},
    {"NTCMR",    NTCMR,    "NTCMR",    "Merge of the editor's print menu: the stored document as letters"},
    {"MEMF",     MEMF,     "Memf",     "Letter Format and Company Information: the sender of the letters"},
    {"SCHNTC",   SCHNTC,   "SCHNTC",   "Letter/Document: the schedule item's document for its contact"},
    {"SCHNTCP",  SCHNTCP,  "SCHNTCP",  "Letters/Documents: the documents of the flagged schedule items"},
    {"SCHNTCIM", SCHNTCIM, "SCHNTCIM", "Import Ltr/Doc: a document's text into the item's notes"},
    {"SEL_VAR",  SEL_VAR,  "SEL_VAR",  "Select Field: picks a merge variable of one group"},
}};
// clang-format on

}  // namespace

// The array has static storage, so a result that merely refers to its rows stays valid for the
// whole run. Its size is written out: a new row needs the 14 raised as well, since too many rows
// do not compile and too large a size leaves empty rows at the end. The functions in the table are
// called without arguments, which is why NTCPS is entered through the wrapper ntcps; the wrapper
// reads ctx::REQUEST at the moment of the call, not when the table is built, so the caller must
// have set the request code before it runs the procedure by name.
ui::ProcedureTable documents_procedures() { return kProcedures; }

}  // namespace documents
