// SEL on the screen layer's field selection.
#include "ui/shared/sel.h"

#include "platform/screen/field_loop.h"

void SEL(int32_t choice, int32_t field0, int32_t field1) {
  rt::select_field(choice == 0 ? field0 : field1);
}
