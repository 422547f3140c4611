// CONDELP: "Delete" of the flagging menu, deleting every flagged contact with its schedule items.
#pragma once

// Asks "Deleted Flagged Contacts" and "Proceed With Deletions"; on two yeses reads every contact
// in record-number order and deletes each flagged one with exactly its schedule items, counting
// them in its progress window. Esc before a read asks "Quit Deletions": yes stops, keeping the
// contacts not yet reached. The deletion protection of the contact form does not apply. A
// contact (or item) another station holds is reported and kept. At the end the window waits for
// a key.
void CONDELP();
