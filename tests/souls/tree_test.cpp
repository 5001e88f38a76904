/*
 * Checks the tree, which shows one of ten pictures by highest stage, pulses an outline when a
 * reseed becomes possible and drops seeds when its picture changes. Everything is set off by
 * raising global game events, which the picture manager and the glow listen to. The two are joined
 * only by a callback that one test sets, so that a new picture drops seeds. Pulses are stepped in
 * quarter seconds, which floats hold exactly, so alphas can be compared for equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/SpriteRenderer.h"
#include "souls/SeedGrowth.h"
#include "souls/TreeGlow.h"
#include "souls/TreeImageManager.h"
#include "support/TestEngine.h"

namespace {

using game::GameEvents;

// A tree of ten pictures, the first shown, with its picture manager and glow.
class TreeTest : public ::testing::Test {
 protected:
  // Manager and glow sit on the parent of the pictures and get them in the same order, so one
  // index means the same picture in both lists.
  TreeTest() {
    engine::GameObject& parent = test.scene().CreateObject("Tree Image Parent");
    manager = &parent.AddComponent<game::TreeImageManager>();
    glow = &parent.AddComponent<game::TreeGlow>();
    manager->treeImagesParent = &parent;
    for (int i = 0; i < 10; ++i) {
      engine::GameObject& picture = parent.CreateChild("treeImages" + std::to_string(i));
      glow->tree.push_back(&picture.AddComponent<engine::SpriteRenderer>());
      picture.SetActive(i == 0);
      manager->treeImages.push_back(&picture);
    }
    test.engine().Frame(0.25f);  // the starts
  }
  ~TreeTest() override { test.Reset(); }

  // Returns the indices of all active pictures, so a comparison with a one-element list also
  // proves that the other nine are hidden.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < manager->treeImages.size(); ++i)
      if (manager->treeImages[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  std::vector<float> OutlineAlphas() const {
    std::vector<float> alphas;
    for (const engine::SpriteRenderer* picture : glow->tree) alphas.push_back(picture->outline.a);
    return alphas;
  }
  // The outline of every picture, which must agree, over `frames` quarter seconds.
  std::vector<float> Pulse(int frames) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      test.engine().Frame(0.25f);
      const std::vector<float> alphas = OutlineAlphas();
      // Builds a list filled with the first alpha and compares it with the real one, so a single
      // picture out of step fails the frame.
      EXPECT_EQ(alphas, std::vector<float>(alphas.size(), alphas.front())) << "frame " << i;
      seen.push_back(alphas.front());
    }
    return seen;
  }

  testing_support::TestEngine test;
  game::TreeImageManager* manager = nullptr;
  game::TreeGlow* glow = nullptr;
};

TEST_F(TreeTest, TheHighestStageChoosesOnePicture) {
  // Below 100 the picture is 0 and below 1000 it is 1. From there it is the whole thousands plus
  // one, up to 9: 5500 gives 5 + 1 = 6, and 12000 is held at 9. Stage 0 after 12000 shows that the
  // tree can also go back.
  const std::vector<std::pair<int, int>> table = {{99, 0},    {100, 1},  {999, 1},  {1000, 2},
                                                  {1999, 2},  {2000, 3}, {7999, 8}, {8000, 9},
                                                  {12000, 9}, {0, 0},    {5500, 6}};
  for (const auto& [stage, picture] : table) {
    GameEvents::changeTreeImageEvent.Raise(stage);
    EXPECT_EQ(Shown(), std::vector<int>{picture}) << "stage " << stage;
  }
}

TEST_F(TreeTest, TheManagerHidesStrayChildrenAndEndsWithItsObject) {
  // The stray is a child of the parent but not in the manager's list, so it is hidden only if the
  // manager goes through the children themselves.
  engine::GameObject& stray = manager->treeImagesParent->CreateChild("placeholder");
  GameEvents::changeTreeImageEvent.Raise(3000);
  EXPECT_FALSE(stray.activeSelf());
  EXPECT_EQ(Shown(), std::vector<int>{4});

  // Destroy takes effect with the next frame. The event is global and outlives the object, so a
  // listener left on it would call into a destroyed manager.
  test.engine().Destroy(*manager->treeImagesParent);
  test.engine().Frame(0.25f);
  EXPECT_EQ(GameEvents::changeTreeImageEvent.listenerCount(), 0u);
}

TEST_F(TreeTest, AGlowRisesOverASecondAndFallsOverTheNext) {
  EXPECT_EQ(OutlineAlphas(), std::vector<float>(10, 0.0f));
  EXPECT_EQ(Pulse(2), (std::vector<float>{0, 0})) << "no pulse until a reseed is possible";

  GameEvents::canReseedEvent.Raise();
  EXPECT_EQ(Pulse(4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
  // Raised at the peak, where a restart would break the fall that the next four frames expect.
  GameEvents::canReseedEvent.Raise();  // already pulsing: no restart
  EXPECT_EQ(Pulse(4), (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
  EXPECT_FALSE(glow->isActive);
  EXPECT_EQ(Pulse(2), (std::vector<float>{0, 0})) << "one pulse per announcement";
  EXPECT_EQ(glow->tree[9]->outline, (engine::Color{1, 1, 0, 0}));
}

TEST_F(TreeTest, AReseedClearsTheGlowAndThePulseRunsOn) {
  GameEvents::canReseedEvent.Raise();
  EXPECT_EQ(Pulse(2), (std::vector<float>{0.25f, 0.5f}));
  GameEvents::performReseedEvent.Raise();
  // No frame runs between the event and this check, so the outline is cleared by the event itself.
  EXPECT_EQ(OutlineAlphas(), std::vector<float>(10, 0.0f));
  EXPECT_EQ(glow->tree[3]->outline, (engine::Color{1, 1, 0, 0}));
  // The pulse keeps its progress apart from the outline: it stood at 0.5, so the next frame shows
  // 0.75 and not 0.25. Two frames finish the rise and four make the fall.
  EXPECT_EQ(Pulse(6), (std::vector<float>{0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
  EXPECT_FALSE(glow->isActive);
}

TEST_F(TreeTest, TheOutlineStaysBetweenClearAndFullWhateverTheFrameLength) {
  GameEvents::canReseedEvent.Raise();
  // The rise ends at exactly 1 and the time left over is dropped; carried on, it would use up the
  // fall in the same frame.
  test.engine().Frame(30);  // a long stall overshoots the rise many times over
  EXPECT_EQ(OutlineAlphas(), std::vector<float>(10, 1.0f));
  EXPECT_FLOAT_EQ(glow->time, 1);

  // Sixty steps of a sixtieth do not add up to exactly one second in floats.
  std::vector<float> seen;
  // The fall needs about sixty frames; two more allow for the rounding of the sum, and the bound
  // ends the loop if the glow never stops.
  for (int frame = 0; frame < 62 && glow->isActive; ++frame) {
    test.engine().Frame(1.0f / 60);
    seen.push_back(glow->tree[0]->outline.a);
  }
  EXPECT_FALSE(glow->isActive);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i], 0) << "frame " << i;
    EXPECT_LE(seen[i], 1) << "frame " << i;
  }
  EXPECT_EQ(seen.back(), 0);
  EXPECT_EQ(glow->alpha, 0);
}

TEST_F(TreeTest, EachNewPictureDropsSeedsThatSproutUpToTheirBound) {
  auto seed = engine::Engine::CreateTemplate("seed");
  seed->AddComponent<game::SeedGrowth>().growthRate = 0.05f;
  // The glow gets a plain pointer, while the local variable goes on owning the template, so it
  // must live as long as seeds are dropped.
  glow->seed = seed.get();
  for (float x : {-1.0f, 1.0f}) {
    engine::GameObject& point = test.scene().CreateObject("seedPoint");
    point.transform.position = {x, -2, 0};
    point.transform.rotation = 30;
    glow->seeds.push_back(&point);
  }
  manager->onPictureChanged = [this] { glow->ShowSeeds(); };
  // Dropped seeds are looked for among the roots of the scene, as they hang under neither the tree
  // nor their point.
  const auto seeds = [this] {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* root : test.engine().Roots())
      if (root->name() == "seed") found.push_back(root);
    return found;
  };

  // Stages 10 and 50 both mean picture 0, 150 and 999 picture 1, and 1000 picture 2. That is three
  // changes at two points, so six seeds; the first event counts although picture 0 was already
  // showing.
  for (int stage : {10, 50, 150, 999, 1000}) GameEvents::changeTreeImageEvent.Raise(stage);
  ASSERT_EQ(seeds().size(), 6u) << "pictures 0, 1 and 2 each drop one per point";
  engine::GameObject& first = *seeds()[0];
  EXPECT_EQ(first.transform.position, (engine::Vector3{-1, -2, 0}));
  EXPECT_EQ(first.transform.rotation, 0) << "unrotated, whatever the point's turn";

  test.engine().Frame(0.5f);  // its start: nothing yet, then half a second of growth
  EXPECT_FLOAT_EQ(first.transform.scale.x, 0.025f);
  EXPECT_FLOAT_EQ(first.transform.scale.z, 0.15f);
  // Five more seconds at 0.05 a second would add 0.25 to the 0.025 reached so far, well over the
  // bound of 0.15 at which growth has to stop.
  test.Frames(10, 0.5f);
  EXPECT_EQ(first.transform.scale, (engine::Vector3{0.15f, 0.15f, 0.15f})) << "held at the bound";
}

}  // namespace
