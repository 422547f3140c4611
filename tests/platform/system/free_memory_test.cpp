// Memory figures: the proc field parser and this machine's live figures.
#include "platform/system/free_memory.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Checks proc_kilobytes() on fixed texts, so the expected numbers do not depend on the machine,
// then asks for the live figures, of which a test can only know that they are positive.
TEST(FreeMemoryTest, ReadsKilobyteFieldsOfProcTexts) {
  const struct {
    const char* text;
    const char* field;
    int64_t kb;
  } cases[] = {
      {"MemTotal:       32000000 kB\nMemFree:  100 kB\nMemAvailable:   22883996 kB\n",
       "MemAvailable", 22883996},
      {"MemAvailable: 5 kB", "MemAvailable", 5},
      {"MemTotal: 1 kB\nXMemAvailable: 9 kB\n", "MemAvailable", kMemoryUnknown},
      {"MemTotal: 1 kB\n", "MemAvailable", kMemoryUnknown},
      {"MemAvailable: none\n", "MemAvailable", kMemoryUnknown},
      {"", "MemAvailable", kMemoryUnknown},
      {"VmPeak:\t  9000 kB\nVmRSS:\t    4321 kB\nRssAnon: 1 kB\n", "VmRSS", 4321},
      {"VmHWM: 7 kB\n", "VmRSS", kMemoryUnknown},
  };
  // The field name must match whole, so XMemAvailable does not answer for MemAvailable; a missing
  // field or one without a number gives kMemoryUnknown.
  for (const auto& c : cases) EXPECT_EQ(proc_kilobytes(c.text, c.field), c.kb) << c.text;
}

TEST(FreeMemoryTest, ReadsThisMachinesFigures) {
  EXPECT_GT(available_memory_kb(), 0);
  EXPECT_GT(resident_memory_kb(), 0);
}

}  // namespace
}  // namespace rt
