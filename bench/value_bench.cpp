// Costs of the value layer on the paths a browse page and a report line take: formatting with
// pictures, packed decimals, field assignment and memory-table lookups.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/value/date.h"
#include "platform/value/decimal.h"
#include "platform/value/mem_table.h"
#include "platform/value/picture.h"
#include "platform/value/record.h"

namespace {

// The picture is parsed before the loop, so the passes time formatting alone. The amount grows by
// 0.01 each pass, which keeps the input from being one constant.
void BM_FormatAmount(benchmark::State& state) {
  rt::Picture p = rt::Picture::parse("@n9.2");
  double v = -1234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::format(p, v));
    v += 0.01;
  }
}
BENCHMARK(BM_FormatAmount);

void BM_FormatDate(benchmark::State& state) {
  rt::Picture p = rt::Picture::parse("@d1");
  int32_t d = rt::date(1, 1, 1990);
  // Each pass formats the next day, so no two neighbouring passes share a result.
  for (auto _ : state) benchmark::DoNotOptimize(rt::format(p, d++));
}
BENCHMARK(BM_FormatDate);

void BM_ParseDate(benchmark::State& state) {
  rt::Picture p = rt::Picture::parse("@d2");
  rt::Value out;
  for (auto _ : state) benchmark::DoNotOptimize(rt::parse_input(p, "12/31/1999", out));
}
BENCHMARK(BM_ParseDate);

void BM_DecimalRoundTrip(benchmark::State& state) {
  // Seven packed digits and a sign take eight half-bytes, hence 4 bytes.
  char bytes[4];
  double v = 0.01;
  for (auto _ : state) {
    rt::encode_decimal(bytes, 7, 2, v);
    benchmark::DoNotOptimize(rt::decode_decimal(bytes, 7, 2));
    v += 1.37;
    // With 7 digits, 2 of them decimals, the largest amount is 99999.99; starting over above 99999
    // keeps each encoded value within that.
    if (v > 99999) v = 0.01;
  }
}
BENCHMARK(BM_DecimalRoundTrip);

void BM_AssignFields(benchmark::State& state) {
  // The fields lie end to end without overlapping: 0-19, 20-23, 24-27 and 28-47 of the 64 bytes.
  rt::Record rec{"BEN", 64};
  rt::StrField name{rec, "NAME", 0, 20};
  rt::LongField number{rec, "NUMBER", 20};
  rt::DecimalField amount{rec, "AMOUNT", 24, 7, 2};
  rt::StrField copy{rec, "COPY", 28, 20};
  int32_t n = 0;
  for (auto _ : state) {
    name = "Smith";
    number = n++;
    amount = number;
    copy = name;
    benchmark::DoNotOptimize(rec.data());
  }
}
BENCHMARK(BM_AssignFields);

struct Tag {
  int32_t pointer, key_position;
};

// Looking a record pointer up in a tag set of `range` entries, once per row built.
void BM_TagLookup(benchmark::State& state) {
  rt::MemTable<Tag> tags;
  auto by_pointer = [](const Tag& t) { return t.pointer; };
  // Stored pointers are even (0, 2, 4...), so an odd probe finds no entry.
  for (int32_t i = 0; i < state.range(0); ++i) tags.add(Tag{i * 2, i});
  int32_t probe = 0;
  for (auto _ : state) {
    // The value sought goes in through the table's own entry, from which by_pointer reads the key.
    tags.entry.pointer = probe;
    benchmark::DoNotOptimize(tags.get(by_pointer));
    // Steps of 7 mix hits and misses: with 100 entries the probe runs 0, 7, 14 ... 196, then 203 %
    // 200 = 3.
    probe = (probe + 7) % static_cast<int32_t>(state.range(0) * 2);
  }
}
BENCHMARK(BM_TagLookup)->Arg(100)->Arg(100000);

}  // namespace
