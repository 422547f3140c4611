// VUPNTR and VUPORT: the look-up lists of printer definitions and ports (request code 4 selects:
// Enter leaves the chosen record in the buffer and sets the request code to 0).
#pragma once

void VUPNTR();
void VUPORT();
