// The rituals under load, headless, from a new game past its tutorial
// (which hides the rituals until it reveals them) whose every ritual is
// unlocked, bought to level 10 and running on its own:
// - BM_GameFrameWithRituals: one frame of the game scene, with every ritual
//   running (1) and, for comparison, with none unlocked (0);
// - BM_HourOfPlayWithRituals: one hour of real play at game speed 1 in
//   frames of 1/60 s, as a multiple of real time (the goal is at least
//   1000), with the payments the rituals made.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "QuickRun.h"
#include "app/GameSession.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"
#include "rituals/RitualManager.h"
#include "rituals/RitualProgressBar.h"
#include "rituals/RitualUpgradeButtonHandler.h"
#include "tutorial/TutorialManager2.h"

namespace {

engine::FakeClock MakeClock() {
  return engine::FakeClock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
}

// A new game past its tutorial, in a data folder of its own (emptied first,
// so that no earlier run's save is loaded); null when the game scene has no
// tutorial to finish.
std::unique_ptr<app::GameSession> NewGame(engine::FakeClock& clock,
                                          const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  auto session = std::make_unique<app::GameSession>(app::SessionOptions{folder, 1, 2}, clock, [] {
    return std::make_unique<engine::RecordingAudio>();
  });
  session->Launch();
  session->engine().log().SetSink({});
  if (game::TutorialManager2::instance == nullptr) return nullptr;
  game::TutorialManager2::instance->FinishTutorial();
  session->engine().Frame(1.0f / 60);  // the managers start
  return session;
}

// Every ritual unlocked through its button and bought to level 10 at
// once, then the auto-start a restored game gets: all of them run from now
// on. Returns how many run, or -1 when a row lacks its unlock button or bar.
int RunEveryRitual() {
  game::RitualManager& manager = *game::RitualManager::instance;
  game::GameManager::instance->playerInfo.souls = engine::LargeNumber(1e30);
  manager.ChangeUpgradeAmount(10);
  for (game::RitualDisplay* row : manager.ritualDisplays) {
    auto* unlock = row->unlockButton != nullptr
                       ? row->unlockButton->GetComponent<game::RitualUpgradeButtonHandler>()
                       : nullptr;
    if (unlock == nullptr) return -1;
    unlock->UnlockRitual();
    manager.BuyUpgrade(*row);
  }
  game::GameEvents::autoUpgradeEvent.Raise();
  int running = 0;
  for (const game::RitualDisplay* row : manager.ritualDisplays) {
    const auto* bar = row->gameObject().GetComponentInChildren<game::RitualProgressBar>(true);
    if (bar == nullptr) return -1;
    running += bar->isUpgrading;
  }
  return running;
}

std::filesystem::path Folder(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

void BM_GameFrameWithRituals(benchmark::State& state) {
  engine::FakeClock clock = MakeClock();
  const std::filesystem::path folder = Folder("grovewarden-ritual-frame-bench");
  auto session = NewGame(clock, folder);
  if (session == nullptr) {
    state.SkipWithError("the game scene has no tutorial to finish");
    return;
  }
  engine::Engine& e = session->engine();
  const int running = state.range(0) != 0 ? RunEveryRitual() : 0;
  if (running < 0) {
    state.SkipWithError("a ritual row has no unlock button or bar");
    return;
  }
  for (int i = 0; i < 60 * 5; ++i) e.Frame(1.0f / 60);
  state.counters["rituals_running"] = running;
  for (auto _ : state) e.Frame(1.0f / 60);
  session.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameFrameWithRituals)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HourOfPlayWithRituals(benchmark::State& state) {
  const int frames = bench::FullOrQuick(60 * 60 * 60, 60 * 5);
  const std::filesystem::path folder = Folder("grovewarden-ritual-hour-bench");
  for (auto _ : state) {
    engine::FakeClock clock = MakeClock();
    auto session = NewGame(clock, folder);
    const int running = session != nullptr ? RunEveryRitual() : -1;
    if (running < 0) {
      state.SkipWithError("no tutorial to finish, or a ritual row without its button or bar");
      break;
    }
    state.counters["rituals_running"] = running;
    long payments = 0;
    game::Subscription counting = game::GameEvents::upgradeComplete.Subscribe(
        [&payments](const engine::LargeNumber&) { ++payments; });
    for (int frame = 0; frame < frames; ++frame) {
      clock.Advance(1.0 / 60);
      session->engine().Frame(1.0f / 60);
    }
    state.counters["ritual_payments"] = static_cast<double>(payments);
  }
  std::filesystem::remove_all(folder);
  // Real time simulated per second taken.
  state.counters["times_real_time"] = benchmark::Counter(
      frames / 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HourOfPlayWithRituals)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
