#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "autoplay/AutoPlayer.h"
#include "platform/headless/RecordingAudio.h"
#include "rituals/RitualManager.h"
#include "rituals/RitualProgressBar.h"
#include "support/TestEngine.h"

namespace {

// A game past its tutorial with `souls` (and `seeds`) to spend, played by
// the bot for `seconds`; what it bought and wore, in order, and the game's
// state at the end.
std::vector<std::string> EventsOfPlay(const std::string& souls, double seconds,
                                      const std::string& seeds = "0",
                                      const std::string& ingots = "0",
                                      nlohmann::json* stateAtTheEnd = nullptr) {
  testing_support::TempFolder folder;
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({folder.path(), 1, 2}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  std::istringstream setup("finishTutorial\nframe 0.1\ngive souls " + souls + "\ngive seeds " +
                           seeds + "\ngive ingots " + ingots + "\n");
  EXPECT_EQ(runner.Run(setup, "setup.script"), app::ScriptRunner::kSuccess) << errors.str();

  autoplay::RunRecorder record;
  autoplay::AutoPlayer bot(
      autoplay::Strategies().front(), record,
      [&session](engine::Engine& engine) { return session.modules().GoBack(engine); });
  const int frames = static_cast<int>(seconds * 60);
  for (int frame = 1; frame <= frames; ++frame) {
    clock.Advance(1.0 / 60);
    session.engine().Frame(1.0f / 60);
    bot.AfterFrame(session.engine(), frame / 60.0);
  }
  if (stateAtTheEnd != nullptr) *stateAtTheEnd = session.modules().State(session.engine());
  // The first ritual runs: the bot began it after unlocking it.
  const game::RitualDisplay& first = *game::RitualManager::instance->ritualDisplays.front();
  EXPECT_TRUE(first.isUnlocked);
  bool running = false;
  for (auto* bar : first.gameObject().GetComponentsInChildren<game::RitualProgressBar>(true))
    running = running || bar->isUpgrading;
  EXPECT_TRUE(running);

  std::vector<std::string> events;
  std::istringstream lines(record.EventsCsv());
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    const std::string event = line.substr(line.find(',') + 1);
    if (event.starts_with("unlock,") || event.starts_with("purchase,") ||
        event.starts_with("equip,"))
      events.push_back(event);
  }
  return events;
}

TEST(AutoPlayerInTheGame, BuysTheBestValueFirstAndKeepsTheRitualRunning) {
  const std::vector<std::string> bought = EventsOfPlay("400", 3);
  ASSERT_GE(bought.size(), 3u);
  // The cheap first ritual adds a fifth of the income for 25 souls; its
  // first levels add more per soul than the second ritual's unlock for 300.
  EXPECT_EQ(bought[0], "unlock,Whispered Offering");
  EXPECT_EQ(bought[1], "purchase,Whispered Offering level 1");
  EXPECT_EQ(bought[2], "purchase,Whispered Offering level 2");
}

TEST(AutoPlayerInTheGame, SavesSeedsForTheNextRelicRatherThanLevelling) {
  // 400 seeds: the first relic costs 100, the second 500. The 300 left
  // would buy levels of the first (50, 60, 70, 80) but are kept for the second.
  std::vector<std::string> relics;
  for (const std::string& event : EventsOfPlay("400", 20, "400"))
    if (event.find("relic") != std::string::npos) relics.push_back(event);
  ASSERT_EQ(relics.size(), 2u) << relics.back();
  EXPECT_EQ(relics[0], "purchase,relic from the shop");
  EXPECT_EQ(relics[1], "equip,relic worn");
}

TEST(AutoPlayerInTheGame, LevelsTheWornRelicsWhileTheyAreCheapRatherThanBuyingOneToKeep) {
  // 1700 seeds: three relics for 1600 fill the rows; the fourth would only
  // be kept, and levels of 50 are cheap, so what is left (and the 500 the
  // goals of the three purchases pay) goes on levels.
  int relics = 0, levels = 0;
  for (const std::string& event : EventsOfPlay("400", 20, "1700")) {
    if (event == "purchase,relic from the shop") ++relics;
    if (event.starts_with("purchase,relic level")) ++levels;
  }
  EXPECT_EQ(relics, 3);
  EXPECT_GE(levels, 8);
}

TEST(AutoPlayerInTheGame, BuysEveryRelicTheSeedsCoverAndWearsTheBest) {
  // The first eight relics cost 51600 seeds together: every one is bought,
  // three are worn, and the eighth, worth two and a half of the first ones,
  // is worn in place of one of them.
  nlohmann::json state;
  int bought = 0;
  for (const std::string& event : EventsOfPlay("400", 60, "51600", "0", &state))
    if (event == "purchase,relic from the shop") ++bought;
  EXPECT_EQ(bought, 8);
  std::vector<std::string> worn;
  for (const nlohmann::json& relic : state["relics"]["currentArtifacts"])
    if (relic.is_object()) worn.push_back(relic["uid"]);
  ASSERT_EQ(worn.size(), 3u);
  EXPECT_NE(std::find(worn.begin(), worn.end(), "HeartOfTheGrove"), worn.end());
  EXPECT_EQ(std::find(worn.begin(), worn.end(), "KeyOfRoots"), worn.end())
      << "a ritual's unlock price lowered is worth the least";
  int kept = 0;
  for (const nlohmann::json& item : state["inventory"])
    if (item.contains("level")) ++kept;
  EXPECT_EQ(kept, 5);
}

TEST(AutoPlayerInTheGame, RefreshesTheShopForSeedsWhileStartingGearIsLeft) {
  // Rich in ingots and seeds: the first stock's five offers go on, and the
  // shop is refreshed for seeds until every slot holds real gear.
  int bought = 0;
  for (const std::string& event : EventsOfPlay("400", 90, "2000", "1e6"))
    if (event.starts_with("purchase,gear from the shop")) ++bought;
  EXPECT_GT(bought, 5);
}

}  // namespace
