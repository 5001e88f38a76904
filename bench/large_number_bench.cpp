// Times the LargeNumber operations the game leans on and the notation text, one operation per
// iteration over a fixed table of values from 10^-20 to 10^300. With --print-values the program
// writes that table instead ("mantissa exponent power" per line), so compare_break_infinity.sh
// can time another implementation on exactly the same values.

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
void BM_Compare(benchmark::State& state) {
  Binary(state, [](const LargeNumber& a, const LargeNumber& b) { return a < b; });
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
      std::printf("%.17g %lld %.17g\n", row.mantissa, static_cast<long long>(row.exponent),
                  row.power);
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
