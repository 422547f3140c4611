// The file status viewer: every registered file with its status, and the chain of running
// procedures, on one screen (F8 in every screen model).
#pragma once

// Shows the viewer over rows 2 to 25 until Esc and then restores the display below. Left and
// Right switch the active table; Up and Down scroll it when it holds more than 11 entries.
// Q_CFM_File, Q_CFM_Use and Q_CFM_Proc are left exactly as they were (order, current entries,
// entry buffers); Q_CFM_Save is emptied. Needs the screen layer started.
void CFM_MONITOR();
