// One hour of real play at game speed 1, simulated headless with frames of
// 1/60 s from a new game whose tutorial is over (as the runner's
// finishTutorial leaves it), so that the battle runs: how many times faster
// than real time it runs, and the process's peak memory. /1 writes the saves
// as the player's game does, flushed to the disk; /0 as a simulated session
// with a throwaway data folder does, without the flushes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "QuickRun.h"
#include "app/GameSession.h"
#include "battle/BattleManager.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"
#include "tutorial/TutorialManager2.h"

namespace {

void BM_HourOfPlay(benchmark::State& state) {
  const int frames = bench::FullOrQuick(60 * 60 * 60, 60 * 5);
  const bool durable = state.range(0) != 0;
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / "grovewarden-hour-bench";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    engine::FakeClock clock(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        engine::TimeSpan::Zero());
    app::SessionOptions options{dataDir, 1, 2};
    options.durableWrites = durable;
    app::GameSession session(options, clock,
                             [] { return std::make_unique<engine::RecordingAudio>(); });
    session.Launch();
    session.engine().log().SetSink({});
    if (game::TutorialManager2::instance == nullptr) {
      state.SkipWithError("the game scene has no tutorial to finish");
      break;
    }
    game::TutorialManager2::instance->FinishTutorial();
    state.ResumeTiming();
    for (int frame = 0; frame < frames; ++frame) {
      clock.Advance(1.0 / 60);
      session.engine().Frame(1.0f / 60);
    }
    state.counters["stage_reached"] = game::BattleManager::instance->stageNumber;
    state.counters["kills"] = game::BattleManager::instance->kills;
  }
  std::filesystem::remove_all(dataDir);
  // Real time simulated per second taken.
  state.counters["times_real_time"] = benchmark::Counter(
      frames / 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HourOfPlay)
    ->ArgName("durable")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
