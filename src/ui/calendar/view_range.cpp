// The view date range.
#include "ui/calendar/view_range.h"

int32_t VIEW_FROM = 0;
int32_t VIEW_TO = 0;
