// Times the LargeNumber operations the game leans on and the notation text, one operation per
// iteration over a fixed table of values from 10^-20 to 10^300 (comparison: eight per iteration,
// on a table of its own, see BM_Compare). With --print-values the program writes those tables
// instead ("mantissa exponent power compareMantissa compareExponent" per line), so
// compare_break_infinity.sh can time another implementation on exactly the same values.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/Notations.h"
#include "platform/LargeNumber.h"

namespace {

using engine::LargeNumber;

constexpr size_t kCount = 1024;  // a power of two, so the index wraps with a mask
constexpr size_t kMask = kCount - 1;

struct Row {
  double mantissa;
  int64_t exponent;
  double power;  // a second operand for Pow, from 0.5 to 20
  // A value of the comparison table: zeros, negative values and neighbours of one exponent
  // among positive values of every size, so that each branch of a comparison is taken.
  double compareMantissa;
  int64_t compareExponent;
};

// A plain LCG in 32-bit arithmetic with a fixed seed: the table is the same on every machine.
uint32_t NextRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state;
}

double Unit(uint32_t& state) {
  return NextRandom(state) / 4294967296.0;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> table(kCount);
    uint32_t state = 20240601;
    for (Row& row : table) {
      row.mantissa = 1 + 9 * Unit(state);
      row.exponent = -20 + static_cast<int64_t>(NextRandom(state) % 321);
      row.power = 0.5 + 19.5 * Unit(state);
    }
    // Drawn after the others, from a seed of their own, so that the other tables stay as they were.
    uint32_t mix = 20270103;
    int64_t previousExponent = 0;
    for (Row& row : table) {
      const uint32_t kind = NextRandom(mix) % 16;
      row.compareMantissa = 1 + 9 * Unit(mix);
      row.compareExponent = -20 + static_cast<int64_t>(NextRandom(mix) % 321);
      if (kind == 0) {  // zero
        row.compareMantissa = 0;
        row.compareExponent = 0;
      } else if (kind < 4) {  // negative
        row.compareMantissa = -row.compareMantissa;
      } else if (kind < 8) {  // the exponent of the value before: the mantissas decide
        row.compareExponent = previousExponent;
      }
      previousExponent = row.compareExponent;
    }
    return table;
  }();
  return rows;
}

const std::vector<LargeNumber>& Values() {
  static const std::vector<LargeNumber> values = [] {
    std::vector<LargeNumber> table;
    for (const Row& row : Rows()) {
      table.push_back(LargeNumber::FromComponents(row.mantissa, row.exponent));
    }
    return table;
  }();
  return values;
}

const std::vector<LargeNumber>& CompareValues() {
  static const std::vector<LargeNumber> values = [] {
    std::vector<LargeNumber> table;
    for (const Row& row : Rows())
      table.push_back(LargeNumber::FromComponents(row.compareMantissa, row.compareExponent));
    return table;
  }();
  return values;
}

const std::vector<LargeNumber>& Powers() {
  static const std::vector<LargeNumber> powers = [] {
    std::vector<LargeNumber> table;
    for (const Row& row : Rows()) table.emplace_back(row.power);
    return table;
  }();
  return powers;
}

// Each value with its successor in the table.
// The table is read through a plain pointer: DoNotOptimize clobbers memory, and a vector would
// have its data pointer reloaded on every iteration.
template <typename Operation>
void Binary(benchmark::State& state, Operation operation) {
  const LargeNumber* values = Values().data();
  size_t i = 0;
  for (auto _ : state) {
    const size_t next = (i + 1) & kMask;
    benchmark::DoNotOptimize(operation(values[i], values[next]));
    i = next;
  }
  state.SetItemsProcessed(state.iterations());
}

template <typename Operation>
void Unary(benchmark::State& state, Operation operation) {
  const LargeNumber* values = Values().data();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operation(values[i]));
    i = (i + 1) & kMask;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Add(benchmark::State& state) {
  Binary(state, [](const LargeNumber& a, const LargeNumber& b) { return a + b; });
}
void BM_Subtract(benchmark::State& state) {
  Binary(state, [](const LargeNumber& a, const LargeNumber& b) { return a - b; });
}
void BM_Multiply(benchmark::State& state) {
  Binary(state, [](const LargeNumber& a, const LargeNumber& b) { return a * b; });
}
void BM_Divide(benchmark::State& state) {
  Binary(state, [](const LargeNumber& a, const LargeNumber& b) { return a / b; });
}
// Eight comparisons an iteration, each value of the mixed table with its successor. A comparison
// of two positive numbers costs less than the benchmark's loop itself: one to an iteration on the
// plain table it read 0.7 ns, and break_infinity.js 3.2 ns, both loops' floors rather than the
// comparisons. The reported time is per iteration; operations_per_iteration tells the comparison
// script what to divide it by.
void BM_Compare(benchmark::State& state) {
  constexpr size_t kBatch = 8;
  const LargeNumber* values = CompareValues().data();
  size_t i = 0;
  for (auto _ : state) {
    int less = 0;
    for (size_t j = 0; j < kBatch; ++j)
      less += values[(i + j) & kMask] < values[(i + j + 1) & kMask];
    benchmark::DoNotOptimize(less);
    i = (i + kBatch) & kMask;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBatch));
  state.counters["operations_per_iteration"] = kBatch;
}
void BM_Log10(benchmark::State& state) {
  Unary(state, [](const LargeNumber& x) { return x.Log10(); });
}
void BM_Floor(benchmark::State& state) {
  Unary(state, [](const LargeNumber& x) { return x.Floor(); });
}
void BM_Notation(benchmark::State& state) {
  Unary(state, [](const LargeNumber& x) { return game::Notations::Notation(x); });
}

// Each value raised to its row's power.
void BM_Pow(benchmark::State& state) {
  const LargeNumber* values = Values().data();
  const LargeNumber* powers = Powers().data();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LargeNumber::Pow(values[i], powers[i]));
    i = (i + 1) & kMask;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_Compare);
BENCHMARK(BM_Log10);
BENCHMARK(BM_Pow);
BENCHMARK(BM_Floor);
BENCHMARK(BM_Notation);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--print-values") {
    for (const Row& row : Rows()) {
      std::printf("%.17g %lld %.17g %.17g %lld\n", row.mantissa,
                  static_cast<long long>(row.exponent), row.power, row.compareMantissa,
                  static_cast<long long>(row.compareExponent));
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
