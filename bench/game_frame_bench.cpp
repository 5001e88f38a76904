// One frame of the game scene, headless: the hero and seven enemies on the
// battlefield (a stage of 317 or more places seven), the header and panels,
// every component of the scene updating.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameSession.h"
#include "battle/BattleManager.h"
#include "battle/PlayerStats.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session(
      {std::filesystem::temp_directory_path() / "grovewarden-game-bench", 1, 2}, clock,
      [] { return std::make_unique<engine::RecordingAudio>(); });
  session.Launch();
  engine::Engine& e = session.engine();
  e.log().SetSink({});
  // The first stage places its enemies first: a load started meanwhile would
  // let the older one go on placing up to the new count.
  for (int i = 0; i < 60 * 3; ++i) e.Frame(1.0f / 60);
  // Stage 317 places seven enemies strong enough to stand for a while, and
  // a hero made to outlast them keeps the fight going while it is timed.
  // The battle holds its stage (as during the tutorial), so no older load
  // is still placing enemies when stage 317 begins.
  game::PlayerStats::instance->health.AddModifier(engine::LargeNumber(1e30));
  game::BattleManager::instance->tutorialOver = false;
  for (int i = 0; i < 60 * 3; ++i) e.Frame(1.0f / 60);
  game::BattleManager::instance->stageNumber = 317;
  game::BattleManager::instance->LoadStage();
  for (int i = 0; i < 60 * 10; ++i) e.Frame(1.0f / 60);  // all seven placed
  state.counters["enemies"] =
      static_cast<double>(game::BattleManager::instance->groundSpawn->children().size());
  for (auto _ : state) e.Frame(1.0f / 60);
}
BENCHMARK(BM_GameSceneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
