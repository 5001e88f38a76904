#include <gtest/gtest.h>

#include "autoplay/GameView.h"
#include "battle/BattleManager.h"
#include "core/GameManager.h"
#include "items/ArtifactStats.h"
#include "progress/ReseedManager.h"
#include "progress/ReseedWindow.h"
#include "support/TestEngine.h"

namespace {

// What the views keep of the scene between them must follow it: a reseed
// manager removed and built again is the new one, and none is none.
TEST(GameViewFound, AReseedManagerRemovedIsLookedForAgain) {
  testing_support::TestEngine test;
  engine::Scene& scene = test.scene();
  scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  auto& battle = scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
  scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
  game::ReseedManager* first = &game::BuildReseed(scene, nullptr);
  test.Frames(1, 0.02f);
  battle.stageNumber = 40;

  autoplay::GameView::Found found;
  const engine::LargeNumber reward = autoplay::GameView(test.engine(), &found).ReseedReward();
  EXPECT_GT(reward, engine::LargeNumber(0));
  EXPECT_EQ(found.reseed, first);

  test.engine().DestroyImmediate(first->gameObject());
  EXPECT_EQ(autoplay::GameView(test.engine(), &found).ReseedReward(), engine::LargeNumber(0));

  game::ReseedManager* second = &game::BuildReseed(scene, nullptr);
  test.Frames(1, 0.02f);
  EXPECT_EQ(autoplay::GameView(test.engine(), &found).ReseedReward(), reward);
  EXPECT_EQ(found.reseed, second);
  test.Reset();
}

}  // namespace
