#include "SaveFixture.h"
#include "persistence/LiveGame.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSteps.h"
#include "persistence/SaveWriter.h"

namespace {

using engine::LargeNumber;

// Every member of the graph, as the writer spells it out.
std::string Text(const game::SaveData& data) {
  return game::SaveWriter::Write({data, "2026-01-01T12:00:00.000+00:00"});
}

// A graph with more records in every list than a game has, long texts and
// nothing at its default: what a save written over it must leave no trace of.
game::SaveData Crowded() {
  game::SaveData d;
  const std::string uid(40, 'x');
  const LargeNumber big = LargeNumber::FromComponents(7.5, 900);
  d.currencySaveData = {big, big, big};
  d.ritualSaveDataList.assign(40, {big, big, big, big, big, 99, true});
  d.inventorySaveDataList.assign(150, {uid, 9, 9, big, big, big, big});
  d.equippedSaveDataList.assign(20, {uid, big, big, big, big});
  d.progressSaveData = {99, 99, 99, 99};
  d.shopSaveData.assign(30, {uid});
  d.gameSpeedData = {50, 10, true};
  d.artifactSaveData.assign(9, {uid, 9, 9, big});
  d.settingsSaveData = {false, false};
  d.achievementsSaveData.assign(200, {uid, 9, true, true});
  d.statisticsSaveData.myRun = {1, big, 2, 3, big, big, 4, 5, 6, big};
  d.statisticsSaveData.myAllTime = d.statisticsSaveData.myRun;
  return d;
}

TEST(SaveSteps, WithNoManagersAGraphWrittenOverAnotherIsANewOne) {
  game::SaveData reused = Crowded();
  game::SaveSteps::SaveGameData(game::LiveGame{}, reused);
  EXPECT_EQ(Text(reused), Text(game::SaveSteps::SaveGameData(game::LiveGame{})));
}

using SaveStepsOfAGame = save_testing::GameSceneSave;

TEST_F(SaveStepsOfAGame, AGraphWrittenOverAnotherIsTheOneTakenAfresh) {
  Launch();
  Frames(10, 0.02f);
  const game::LiveGame live = game::LiveGame::Find(engine(), game::SaveManager::instance->rituals);
  const game::SaveData fresh = game::SaveSteps::SaveGameData(live);
  ASSERT_FALSE(fresh.ritualSaveDataList.empty());
  ASSERT_FALSE(fresh.equippedSaveDataList.empty());
  ASSERT_FALSE(fresh.achievementsSaveData.empty());

  game::SaveData reused = Crowded();
  game::SaveSteps::SaveGameData(live, reused);
  EXPECT_EQ(Text(reused), Text(fresh));
  game::SaveSteps::SaveGameData(live, reused);
  EXPECT_EQ(Text(reused), Text(fresh)) << "written over itself";
}

}  // namespace
