// The save of a late game, headless: every ritual unlocked at a high level,
// every slot wearing levelled gear, seven relics worn, a full inventory of
// 100 items, every achievement collected and a stocked shop.
// - BM_SaveInMemory: what a save costs the frame before the disk: the graph
//   taken from the live game, its ranges checked and written as text with
//   its checksum (the goal is under 1 ms);
// - BM_LoadInMemory: a save text read, its checksum and records checked and
//   checked against the content, before anything is applied (goal under 1 ms);
// - BM_SaveToDisk: the whole save as the game makes it every three seconds
//   of game time, with the atomic write, the folder flushes and
//   "offlineProgress"; this depends on the disk.
// save_bytes is the size of the save.
#include <benchmark/benchmark.h>

#include <filesystem>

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
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "grovewarden-save-bench";
  std::unique_ptr<app::GameSession> session;

  LateGame() {
    std::filesystem::remove_all(folder);
    session = std::make_unique<app::GameSession>(app::SessionOptions{folder, 1, 2}, clock, [] {
      return std::make_unique<engine::RecordingAudio>();
    });
    session->Launch();
    session->engine().log().SetSink({});
    session->engine().Frame(1.0f / 60);  // the managers start
    Fill();
  }
  ~LateGame() {
    session.reset();
    std::filesystem::remove_all(folder);
  }

  void Fill() {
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
    for (std::size_t i = 0; inventory.items.size() < 100; ++i) {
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
  LateGame game;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = game.Text();
    benchmark::DoNotOptimize(text.data());
    bytes = text.size();
  }
  state.counters["save_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveInMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadInMemory(benchmark::State& state) {
  LateGame game;
  const std::string text = game.Text();
  const game::SaveCatalogue catalogue = game.Live().Catalogue();
  for (auto _ : state) {
    std::vector<std::string> notes;
    benchmark::DoNotOptimize(game::SaveRecovery::Decode(text, catalogue, notes));
  }
  state.counters["save_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadInMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk(benchmark::State& state) {
  LateGame game;
  game::SaveManager& saves = *game::SaveManager::instance;
  for (auto _ : state) {
    game.clock.Advance(3);
    if (!saves.Save()) state.SkipWithError("the save failed");
  }
  state.counters["save_bytes"] =
      static_cast<double>(std::filesystem::file_size(game::SaveManager::GetPath(game.folder)));
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
