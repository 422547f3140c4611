// SCHPATU: the step list of one action plan.
#pragma once

// The steps of the plan in COD's buffer (its code and description), by day offset: status,
// day and deadline offsets (@n4-), task, person, document, comment and the notes mark, titled
// "Action Plan -" and the plan's description. Ins, Enter and Del open the step form SCHPF (by
// name, through SCHFN with the code type L); a new step takes the plan's code and bit 128 (a
// plan step). An empty list opens the form on a new step. The code context is as it was
// afterwards.
void SCHPATU();
