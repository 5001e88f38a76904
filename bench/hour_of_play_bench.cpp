// One hour of real play at game speed 1, simulated headless with frames of
// 1/60 s from a new game: how many times faster than real time it runs, and
// the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/GameSession.h"
#include "battle/BattleManager.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

namespace {

void BM_HourOfPlay(benchmark::State& state) {
  constexpr int kFrames = 60 * 60 * 60;
  for (auto _ : state) {
    engine::FakeClock clock(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        engine::TimeSpan::Zero());
    app::GameSession session(
        {std::filesystem::temp_directory_path() / "grovewarden-hour-bench", 1, 2}, clock,
        [] { return std::make_unique<engine::RecordingAudio>(); });
    session.Launch();
    session.engine().log().SetSink({});
    for (int frame = 0; frame < kFrames; ++frame) {
      clock.Advance(1.0 / 60);
      session.engine().Frame(1.0f / 60);
    }
    state.counters["stage_reached"] = game::BattleManager::instance->stageNumber;
    state.counters["kills"] = game::BattleManager::instance->kills;
  }
  // Real time simulated per second taken.
  state.counters["times_real_time"] =
      benchmark::Counter(3600.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
