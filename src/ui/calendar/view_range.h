// The view date range: the first and last dates of the items the schedule tables and the
// schedule filters show. The schedule table sets it when it opens; MEMDATRG changes it.
#pragma once

#include <cstdint>

// Day numbers; 0 before anything has set them.
extern int32_t VIEW_FROM;
extern int32_t VIEW_TO;
