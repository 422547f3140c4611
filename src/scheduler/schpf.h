// SCHPF: the one-line form of an action-plan step, over its row of the step list.
#pragma once

// Works on SCH's buffer and ctx::REQUEST like every file form. Fields: the status (the type
// menu SCHFLAGF, whose choice sets the status and the type bits as in the item forms), the day
// and deadline offsets (@n4-), the task and person codes (Ctrl-L, or the field left empty, opens
// the code list of type A or P for choosing; a typed code is checked with CODLUP), the document
// (Ctrl-L opens the documents list NTCLU by name for choosing) and the comment. Ctrl-N in any
// field edits the step's notes (SCH_MEMO), which are saved with the step.
void SCHPF();
