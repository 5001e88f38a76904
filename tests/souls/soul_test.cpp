/*
 * Follows souls through real engine frames: an enemy killed at the ground spawn leaves one, it
 * flies toward the picture shown in the tree, and the tree's trigger circle takes it in, which
 * raises soulCollected and pays the stage's number in souls. The fixture builds tree, picture and
 * gathering point, then runs one frame so that their starts are over before a test acts. Tests
 * step further frames and read the listener's count in `souls`, the Soul components left in the
 * scene, and positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/BattleContent.h"
#include "battle/BattleFixture.h"
#include "battle/BattleTemplates.h"
#include "platform/Collider.h"
#include "platform/Rigidbody2D.h"
#include "souls/SoulTravel.h"
#include "souls/TreeCollectSoul.h"

namespace {

using engine::LargeNumber;
using game::GameEvents;

// The battle's fixture with the game's own soul template, a tree that
// catches souls and a gathering point over its crown.
class SoulTest : public battle_test::BattleFixture {
 protected:
  SoulTest() {
    game::GameAssets::SetLoader([] {
      game::BattleContent content;
      content.soul.size = {0.6f, 0.6f};
      return game::BattleTemplates::MakeGameAssets(content);
    });
    engine::Scene& scene = test.scene();
    tree = &scene.CreateObject("Tree Image Parent");
    tree->transform.position = {-3, 3, 0};
    picture = &tree->CreateChild("treeImages0");
    auto& area = tree->AddComponent<engine::Collider>();
    area.shape = engine::Collider::Shape::Circle;
    area.radius = 1.1f;
    area.isTrigger = true;
    tree->AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Static;
    tree->AddComponent<game::TreeCollectSoul>();
    scene.CreateObject("Soul Gathering Location").transform.position = {-3, 4, 0};
    // The listener writes to this fixture, so its subscription is kept as a member beside the
    // counter.
    collected = GameEvents::soulCollected.Subscribe([this] { ++souls; });
    test.engine().Frame(0.02f);  // the starts
  }

  // Walks down from every root, since a soul may hang below another object. The lambda calls
  // itself, which is why it sits in a std::function.
  int SoulsInScene() {
    int count = 0;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
      if (o.GetComponent<game::Soul>() != nullptr) ++count;
      for (const auto& child : o.children()) visit(*child);
    };
    for (const engine::GameObject* root : test.engine().Roots()) visit(*root);
    return count;
  }
  // The first test counts the soul with no frame in between, so the kill has to drop it within the
  // TakeDamage call.
  engine::GameObject& KillAnEnemy() {
    engine::GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0], battle->groundSpawn);
    enemy.GetComponent<game::EnemyStats>()->TakeDamage(1000, game::DamageType::PHYSICAL,
                                                       game::NPCType::PLAYER);
    return enemy;
  }

  engine::GameObject* tree = nullptr;
  engine::GameObject* picture = nullptr;
  game::Subscription collected;
  int souls = 0;
};

TEST_F(SoulTest, AFallenEnemysSoulFliesIntoTheTreeAndPaysTheStage) {
  battle->stageNumber = 7;
  const LargeNumber before = game::GameManager::instance->playerInfo.souls;
  KillAnEnemy();
  ASSERT_EQ(SoulsInScene(), 1);
  float seconds = 0;
  // The five-second limit makes a soul that never arrives fail the test instead of hanging it.
  // Afterwards `seconds` holds the arrival time.
  for (; seconds < 5 && souls == 0; seconds += 1 / 60.0f) test.engine().Frame(1 / 60.0f);
  EXPECT_EQ(souls, 1) << "after " << seconds << " s";
  EXPECT_GT(seconds, 0.2f) << "the soul travels, it does not jump";
  test.Frames(120, 1 / 60.0f);
  EXPECT_EQ(souls, 1) << "collected once";
  EXPECT_EQ(SoulsInScene(), 0);
  EXPECT_EQ(game::GameManager::instance->playerInfo.souls, before + 7);
}

TEST_F(SoulTest, OnlySoulsAreTakenIn) {
  engine::GameObject& stone = test.scene().CreateObject("stone");
  stone.transform.position = {3, 3, 0};
  stone.AddComponent<engine::Collider>().shape = engine::Collider::Shape::Circle;
  auto& body = stone.AddComponent<engine::Rigidbody2D>();
  body.gravityScale = 0;
  // 90 frames are 1.5 s, so the stone covers 9 units, from x = 3 to -6, past the tree at -3.
  // Without gravity it stays at the tree's height.
  body.SetVelocity({-6, 0});
  test.Frames(90, 1 / 60.0f);
  ASSERT_LT(stone.transform.position.x, -3.0f) << "it passed through the tree";
  EXPECT_FALSE(stone.removalPending());
  EXPECT_EQ(souls, 0);
}

TEST_F(SoulTest, WithNoPictureShownASoulDoesNotTravel) {
  // Hidden before the soul's first frame, because the destination is chosen at its start and not
  // looked for again.
  picture->SetActive(false);
  engine::GameObject& soul = test.scene().CreateObject("soul");
  soul.transform.position = {3, 0, 0};
  soul.AddComponent<game::SoulTravel>();
  test.Frames(60, 1 / 60.0f);
  EXPECT_EQ(soul.transform.position, (engine::Vector3{3, 0, 0}));

  picture->SetActive(true);
  test.Frames(10, 0.02f);
  EXPECT_EQ(soul.transform.position, (engine::Vector3{3, 0, 0}))
      << "a picture shown later gives it no destination";
}

TEST_F(SoulTest, ASoulGoesOnToThePictureItStartedFor) {
  engine::GameObject& soul = test.scene().CreateObject("soul");
  soul.transform.position = {3, 0, 0};
  soul.AddComponent<game::SoulTravel>();
  test.engine().Frame(0.02f);  // its start
  picture->SetActive(false);
  test.Frames(10, 0.02f);
  EXPECT_NEAR(3 - soul.transform.position.x, 10 * 0.06f * 6 / std::hypot(6.0f, 3.0f), 0.01f)
      << "0.06 a physics step toward the picture";
}

TEST_F(SoulTest, AStageLoadRemovesSoulsInFlight) {
  KillAnEnemy();
  KillAnEnemy();
  test.engine().Frame(1 / 60.0f);
  ASSERT_EQ(SoulsInScene(), 2);
  battle->LoadStage();
  // The removed souls are gone after this frame, and they must not count as collected.
  test.engine().Frame(1 / 60.0f);
  EXPECT_EQ(SoulsInScene(), 0);
  EXPECT_EQ(souls, 0);
}

}  // namespace
