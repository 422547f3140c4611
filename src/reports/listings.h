// The four contact listings over the tag set: by company, by name, and their telephone variants.
#pragma once

// Each prints the contacts tagged in the browse the flag menu was opened from, in that browse's
// order (a tag whose contact cannot be read is passed over), into the report work file and
// hands it to ROUTE_FILE; the tag set is sorted back by record pointer and emptied afterwards.
void CONCOMR();
void CONNAMR();
void CONCOMTR();
void CONNAMTR();
