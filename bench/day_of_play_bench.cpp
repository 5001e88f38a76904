// A soak: 24 hours of play at game speed 1 in the game scene, simulated
// headless with frames of 1/60 s from a new game, with the resident memory
// (VmRSS) read at the end of every hour. A run that keeps memory bounded
// levels off after the first hours; steady growth is a leak.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuickRun.h"
#include "app/GameSession.h"
#include "battle/BattleManager.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

namespace {

constexpr int kHours = 24;

// The process's resident memory in MiB, or -1 when /proc cannot tell.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    long kib = 0;
    if (std::sscanf(line.c_str(), "VmRSS: %ld kB", &kib) == 1)
      return static_cast<double>(kib) / 1024;
  }
  return -1;
}

void BM_DayOfPlay(benchmark::State& state) {
  // Every hour's reading is kept in a quick run, of a second of play each.
  const int framesPerHour = bench::FullOrQuick(60 * 60 * 60, 60);
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / "grovewarden-day-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    engine::FakeClock clock(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        engine::TimeSpan::Zero());
    app::GameSession session({dataDir, 1, 2}, clock,
                             [] { return std::make_unique<engine::RecordingAudio>(); });
    session.Launch();
    session.engine().log().SetSink({});
    state.counters["rss_MiB_h00"] = ResidentMiB();
    for (int hour = 1; hour <= kHours; ++hour) {
      for (int frame = 0; frame < framesPerHour; ++frame) {
        clock.Advance(1.0 / 60);
        session.engine().Frame(1.0f / 60);
      }
      char name[16];
      std::snprintf(name, sizeof name, "rss_MiB_h%02d", hour);
      state.counters[name] = ResidentMiB();
    }
    state.counters["stage_reached"] = game::BattleManager::instance->stageNumber;
    state.counters["kills"] = game::BattleManager::instance->kills;
  }
  std::filesystem::remove_all(dataDir);
  // The growth per hour over the last 23, past the first hour's warm-up.
  state.counters["growth_KiB_per_h"] =
      (state.counters["rss_MiB_h24"] - state.counters["rss_MiB_h01"]) * 1024 / (kHours - 1);
}
BENCHMARK(BM_DayOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
