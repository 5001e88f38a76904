// The save of a late game, headless: every ritual unlocked at a high level,
// every slot wearing levelled gear, seven relics worn, an inventory of 100
// items (or of the most it takes, or of 10,000 as a save from before the
// bound may hold: /items:N), every achievement collected and a stocked shop.
// - BM_SaveInMemory: what a save costs the frame before the disk: the graph
//   taken from the live game, its ranges checked and written as text with
//   its checksum (the goal is under 1 ms);
// - BM_LoadInMemory: a save text read, its checksum and records checked and
//   checked against the content, before anything is applied (goal under 1 ms);
// - BM_SaveToDisk: the whole save as the game makes it every three seconds
//   of game time, with the atomic write, the folder flushes and
//   "offlineProgress"; this depends on the disk.
// - BM_SaveMainThread/wait:0: what a save costs the main loop, as the game
//   makes it: the save taken and handed to the writer thread with
//   "offlineProgress" (the goal is under 0.1 ms); the writer is idle at each
//   save, as it is three seconds after the last;
// - BM_SaveMainThread/wait:1: the same save with the main loop waiting until
//   it is on the disk, as every save did before the writer thread.
// save_bytes is the size of the save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "achievements/AchievementManager.h"
#include "app/GameSession.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "persistence/LiveGame.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveMoment.h"
#include "persistence/SaveRecovery.h"
#include "persistence/SaveSteps.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"
#include "rituals/RitualManager.h"

namespace {

using engine::LargeNumber;

struct LateGame {
  engine::FakeClock clock{
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero()};
  // One of its own: others may time the same benchmark on this machine.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("grovewarden-save-bench-" + std::to_string(getpid()));
  std::unique_ptr<app::GameSession> session;

  explicit LateGame(std::size_t items = 100) {
    std::filesystem::remove_all(folder);
    session = std::make_unique<app::GameSession>(app::SessionOptions{folder, 1, 2}, clock, [] {
      return std::make_unique<engine::RecordingAudio>();
    });
    session->Launch();
    session->engine().log().SetSink({});
    session->engine().Frame(1.0f / 60);  // the managers start
    Fill(items);
  }
  ~LateGame() {
    session.reset();
    std::filesystem::remove_all(folder);
  }

  void Fill(std::size_t count) {
    game::GameManager& manager = *game::GameManager::instance;
    manager.playerInfo = game::PlayerInfo(LargeNumber::FromComponents(3.7, 812), 1e12, 48000);
    const game::InventoryDatabase& database = *manager.inventoryDatabase;
    for (game::RitualDisplay* row : game::RitualManager::instance->ritualDisplays) {
      row->isUnlocked = true;
      row->currentRitualLevel = 4321;
      row->currentIncomeAmount = LargeNumber::FromComponents(1.234, 300);
      row->currentRitualCost = LargeNumber::FromComponents(5.678, 305);
    }
    std::vector<std::shared_ptr<const game::Item>> gear;
    std::vector<std::shared_ptr<const game::Item>> relics;
    for (const auto& item : database.allGameItems)
      (dynamic_cast<const game::Artifact*>(item.get()) != nullptr ? relics : gear).push_back(item);
    for (const auto& item : gear) {
      auto eq = std::static_pointer_cast<game::Equipment>(item->Clone());
      if (eq->tier == game::ItemTier::DEFAULT) continue;
      eq->tempLevel = 950;
      eq->permaLevel = 120;
      eq->tempUpgradeCost = LargeNumber::FromComponents(2.5, 190);
      game::EquipmentManager::Instance()->Equip(eq);
    }
    game::Inventory& inventory = *game::Inventory::Instance();
    inventory.items.clear();
    for (std::size_t i = 0; inventory.items.size() < count; ++i) {
      const auto& source = i % 4 == 3 ? relics[i % relics.size()] : gear[i % gear.size()];
      auto copy = source->Clone();
      if (auto* eq = dynamic_cast<game::Equipment*>(copy.get()))
        eq->tempLevel = static_cast<int>(i);
      inventory.items.push_back(copy);
    }
    for (game::Achievements& goal :
         game::AchievementManager::Instance(session->engine())->achievementList)
      goal.completed = goal.collected = true;
    for (std::size_t i = 0; i < 7; ++i) {
      auto relic = std::static_pointer_cast<game::Artifact>(relics[i]->Clone());
      relic->level = 90;
      game::ArtifactManager::Instance()->Equip(relic, nullptr);
    }
  }

  game::LiveGame Live() {
    return game::LiveGame::Find(session->engine(), game::SaveManager::instance->rituals);
  }
  std::string Text() {
    return game::SaveFormat::Write({game::SaveSteps::SaveGameData(Live()),
                                    game::SaveMoment::Format(clock.LocalNow(), clock.UtcOffset())});
  }
};

void BM_SaveInMemory(benchmark::State& state) {
  LateGame game(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = game.Text();
    benchmark::DoNotOptimize(text.data());
    bytes = text.size();
  }
  state.counters["save_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveInMemory)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(game::Inventory::kMaxItems)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_LoadInMemory(benchmark::State& state) {
  LateGame game(static_cast<std::size_t>(state.range(0)));
  const std::string text = game.Text();
  const game::SaveCatalogue catalogue = game.Live().Catalogue();
  for (auto _ : state) {
    std::vector<std::string> notes;
    benchmark::DoNotOptimize(game::SaveRecovery::Decode(text, catalogue, notes));
  }
  state.counters["save_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadInMemory)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(game::Inventory::kMaxItems)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk(benchmark::State& state) {
  LateGame game;
  game::SaveManager& saves = *game::SaveManager::instance;
  for (auto _ : state) {
    game.clock.Advance(3);
    if (!saves.SaveAndWait()) state.SkipWithError("the save failed");
  }
  state.counters["save_bytes"] =
      static_cast<double>(std::filesystem::file_size(game::SaveManager::GetPath(game.folder)));
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveMainThread(benchmark::State& state) {
  LateGame game;
  game::SaveManager& saves = *game::SaveManager::instance;
  engine::BackgroundWriter& writer = game.session->engine().writer();
  const bool wait = state.range(0) != 0;
  for (auto _ : state) {
    game.clock.Advance(3);
    if (!saves.Save()) state.SkipWithError("the save failed");
    if (wait) writer.Drain();
    state.PauseTiming();
    writer.Drain();
    if (saves.lastWrite().problem) state.SkipWithError(saves.lastWrite().problem->c_str());
    state.ResumeTiming();
  }
  state.counters["save_bytes"] =
      static_cast<double>(std::filesystem::file_size(game::SaveManager::GetPath(game.folder)));
}
BENCHMARK(BM_SaveMainThread)->ArgName("wait")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
