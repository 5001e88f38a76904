/*
 * Checks a collectable that drifts across a battlefield until it is tapped. A tap removes it and
 * plays a flash effect beneath the object named "Flash", if there is one, without changing the
 * player's balances. The fixture builds the scene and runs one frame so that components have
 * started; each test then taps or runs frames and looks at the objects left in the scene. Removals
 * are looked for after a further frame.
 */
#include "souls/Collectable.h"

#include <gtest/gtest.h>

#include "battle/BattleContent.h"
#include "battle/BattleTemplates.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"
#include "souls/PlayAnimationAndDestroy.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::LargeNumber;

// A drifting collectable on a battlefield with the authored "Flash" place
// and the authored flash effect.
class CollectableTest : public ::testing::Test {
 protected:
  // The templates are built from the content, so the content is loaded first. The collectable is
  // given the address of the flash template, which the templates object keeps, and it needs that
  // before it can be tapped.
  CollectableTest()
      : content(game::BattleContent::Load(GROVEWARDEN_CONTENT_DIR)), templates(content) {
    engine::Scene& scene = test.scene();
    manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    flashPlace = &scene.CreateObject("Flash");
    flashPlace->transform.position = {0, 2.75f, 0};
    collectable = &scene.CreateObject("collectable");
    collectable->transform.position = {3, 2, 0};
    drifting = &collectable->AddComponent<game::Collectable>();
    drifting->flash = &templates.Flash();
    test.engine().Frame(0.02f);  // the starts
  }
  // The scene is cleared while content and templates still exist, since its objects point into
  // them.
  ~CollectableTest() override { test.Reset(); }

  // Members are built in this order and destroyed in reverse, so content must stand before
  // templates, and both before the engine that uses them.
  game::BattleContent content;
  game::BattleTemplates templates;
  testing_support::TestEngine test;
  game::GameManager* manager = nullptr;
  GameObject* flashPlace = nullptr;
  GameObject* collectable = nullptr;
  game::Collectable* drifting = nullptr;
};

TEST_F(CollectableTest, ItDriftsLeftOneAndAHalfUnitsAGameSecond) {
  EXPECT_FLOAT_EQ(drifting->moveSpeed, 1.5f);
  const float start = collectable->transform.position.x;
  // Ten frames of 0.1 s make one second, so the distance moved equals the speed of 1.5.
  test.Frames(10, 0.1f);
  EXPECT_NEAR(collectable->transform.position.x, start - 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(collectable->transform.position.y, 2.0f) << "straight left";

  manager->gameSpeed = 2;
  test.engine().Frame(0.01f);  // the time scale follows from the next frame
  // The starting point is taken after the short frame, so that all ten measured frames run at
  // double speed: 2 x 1.5 x 1 s = 3 units.
  const float fast = collectable->transform.position.x;
  test.Frames(10, 0.1f);
  EXPECT_NEAR(collectable->transform.position.x, fast - 3.0f, 1e-4) << "game time, not real";
}

TEST_F(CollectableTest, ATapFlashesUnderFlashAndTakesItAwayPayingNothing) {
  // This is a copy, so it keeps the balances from before the tap.
  const game::PlayerInfo before = manager->playerInfo;
  test.engine().Tap(*collectable);
  test.engine().Frame(0.02f);
  EXPECT_EQ(test.engine().FindIncludingInactive("collectable"), nullptr);
  ASSERT_EQ(flashPlace->children().size(), 1u);
  GameObject& flash = *flashPlace->children()[0];
  EXPECT_EQ(flash.name(), "flash");
  EXPECT_EQ(flash.WorldPosition(), flashPlace->WorldPosition()) << "it plays at the place";
  EXPECT_NE(flash.GetComponent<engine::Animator>(), nullptr);
  EXPECT_NE(flash.GetComponent<game::PlayAnimationAndDestroy>(), nullptr);
  EXPECT_EQ(manager->playerInfo.souls, before.souls);
  EXPECT_EQ(manager->playerInfo.ingots, before.ingots);
  EXPECT_EQ(manager->playerInfo.seeds, before.seeds);

  // The authored effect shows its frames, then removes itself after a second.
  const auto* picture = flash.GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, content.flash.frames.front());
  // After 0.9 s the effect is still there on its last picture; two more frames take it past one
  // second. From then on flash and picture refer to a destroyed object and must not be used.
  test.Frames(9, 0.1f);
  EXPECT_EQ(flashPlace->children().size(), 1u);
  EXPECT_EQ(picture->sprite, content.flash.frames.back());
  test.Frames(2, 0.1f);
  EXPECT_TRUE(flashPlace->children().empty());
}

TEST_F(CollectableTest, WithoutAFlashPlaceATapOnlyTakesItAway) {
  // The place is gone before the tap, so the search for it finds nothing. The collectable must
  // still be removed, and no flash may turn up elsewhere.
  test.engine().DestroyImmediate(*flashPlace);
  test.engine().Tap(*collectable);
  test.engine().Frame(0.02f);
  EXPECT_EQ(test.engine().FindIncludingInactive("collectable"), nullptr);
  EXPECT_EQ(test.engine().FindIncludingInactive("flash"), nullptr);
}

TEST_F(CollectableTest, TwoTapsInOneFrameFlashOnce) {
  test.engine().Tap(*collectable);
  // No frame has run since the first tap, so the object is still there to be tapped. The first tap
  // has to shut out the second, or two flashes would appear.
  test.engine().Tap(*collectable);
  test.engine().Frame(0.02f);
  EXPECT_EQ(flashPlace->children().size(), 1u);
}

}  // namespace
