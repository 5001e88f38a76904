#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "rituals/RitualManager.h"
#include "support/GameSceneRun.h"

namespace {

// The game scene quit and launched again in one data folder, as processes
// are, on a fake clock that the test moves across the absence.
class OfflineMarchAcrossALaunch : public testing_support::GameSceneRun {
 protected:
  void Launch() {
    LaunchPastTutorial();
    Frames(1, 0.02f);
  }
};

TEST_F(OfflineMarchAcrossALaunch, TheBestMinuteOfWavesMarchesAFifthOfItsWavesEachMinuteAway) {
  Launch();
  // A ritual that runs by itself, so that the absence counts.
  game::RitualDisplay& ritual = *game::RitualManager::instance->ritualDisplays.at(0);
  ritual.isUnlocked = true;
  ritual.currentRitualLevel = 10;
  game::BattleManager& battle = *game::BattleManager::instance;
  battle.stageNumber = 40;
  battle.highestStageReached = 100;
  battle.wavesCompletedOverTime = {4, 15, 9};  // the best minute finished 15 waves
  session.Quit();

  clock.Advance(10 * 60);
  Launch();
  const nlohmann::json offline = session.modules().State(session.engine())["offline"];
  EXPECT_EQ(offline["offlineWaveMarch"], 30) << "15 / 5 waves a minute for 10 minutes";
  EXPECT_EQ(offline["offlineMarchText"], "30");
  // The battle's first frame goes on to the next stage, as at every start.
  EXPECT_EQ(game::BattleManager::instance->stageNumber, 40 + 30 + 1);
}

}  // namespace
