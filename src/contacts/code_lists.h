// The entries to the code list: each sets the code context and opens CODTU.
#pragma once

void CODPEON();  // "Names": persons, type P
void CODACTN();  // "Actions": type A
void CODLABN();  // "Labels": label layouts, type E
void CODPTU();   // "Edit Action Plans": type L
// "1" .. "9", "0": classification codes of category C1 .. C10, type C.
void C1LU();
void C2LU();
void C3LU();
void C4LU();
void C5LU();
void C6LU();
void C7LU();
void C8LU();
void C9LU();
void C10LU();
