// PRINTER: the printer-definition program, run with every file given up around it.
#pragma once

// Shows "Switching programs", gives up the open files, runs the printer-definition editor
// (printers, ports, the control tokens) and takes the files back.
void PRINTER();
