// SEL: choosing between two fields of the current screen by a 0/1 value.
#pragma once

#include <cstdint>

// Selects `field0` as the next field to edit when `choice` is 0, `field1` otherwise (the callers
// pass 0 or 1). Field numbers are held within the screen's fields as select_field() does.
void SEL(int32_t choice, int32_t field0, int32_t field1);
