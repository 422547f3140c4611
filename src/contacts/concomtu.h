// CONCOMTU: the company list, the contacts by company.
#pragma once

// Runs the company list until the user leaves it: as the name list (CONTU) but ordered by
// CON:BY_COMPANY and locating on CON:COMPANY (35 characters).
void CONCOMTU();
