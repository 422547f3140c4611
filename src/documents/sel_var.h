// SEL_VAR: the "Select Field" list of the merge variables of one group.
#pragma once

// Lists the variables of group ui::memo::VAR_GROUP in name order for selection (ctx::REQUEST 4),
// opening at the variable in VAR::REC when it is of that group, else at the group's first:
// Enter returns the chosen variable in VAR::REC with ctx::REQUEST 0, Esc keeps 4.
void SEL_VAR();
