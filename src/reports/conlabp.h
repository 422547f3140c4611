// CONLABP: the label printing dialogue; MEMLABF: the form that asks the lead line.
#pragma once

// Asks batch or one contact, the label layout, the lead line, capitals, samples, history and
// whether to print; prints with CONLABR and, when asked, enters "Label Printed" in the history of
// the contacts labelled. A key that abandons (Esc, Ctrl-Esc, F7) after any step ends it.
void CONLABP();
// "Label Lead Line": one entry field of 30 characters into LBL_LEADLINE.
void MEMLABF();
