#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "battle/BattleContent.h"
#include "battle/BattleTemplates.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "helpers/SceneBuilding.h"
#include "platform/Collider.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldView.h"
#include "platform/sdl/ImageFile.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "support/TestEngine.h"
#include "ui/GameAssets.h"

namespace {

using engine::GameObject;
using engine::LargeNumber;
using engine::Vector2;

// The game's own ingot in a hidden window, lying on a hero as it does once
// it has arced towards him: it is drawn, and a click on it collects it.
class IngotClick : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game::GameAssets::SetLoader([] {
      return game::BattleTemplates::MakeGameAssets(
          game::BattleContent::Load(GROVEWARDEN_CONTENT_DIR));
    });
    engine::sdl::WindowOptions options;
    options.contentDir = GROVEWARDEN_CONTENT_DIR;
    options.hidden = true;
    options.width = 405;  // three quarters of the logical screen
    options.height = 720;
    std::string error;
    window = engine::sdl::WindowFrontEnd::Open(options, error);
    ASSERT_TRUE(window) << error;
    window->log().SetSink({});

    engine::Scene& scene = test.scene();
    window_testing::AddCamera(scene, {0, 0}, 8);  // the battlefield's: 60 units a world unit
    manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    hero = &scene.CreateObject("hero");
    hero->transform.position = {1, 1, 0};
    auto& body = hero->AddComponent<engine::SpriteRenderer>();
    body.size = {1.6f, 1.6f};
    body.color = engine::Color{0.2f, 0.2f, 0.6f, 1};  // a plain blue figure
    body.sortingOrder = 5;
    auto& area = hero->AddComponent<engine::Collider>();
    area.shape = engine::Collider::Shape::Circle;
    area.radius = 0.5f;
    test.engine().Frame(0.01f);
  }
  void TearDown() override {
    window.reset();
    test.Reset();
  }

  // Where a world point shows in the 405 x 720 hidden window (3/4 of the logical screen).
  Vector2 WindowPoint(engine::Vector3 world) {
    const Vector2 logical = engine::WorldView::Of(test.engine())->ToScreen(world.xy());
    return {logical.x * 0.75f, logical.y * 0.75f};
  }
  // Gold pixels (red and green well above blue) in a square of the 540 x 960 picture.
  int GoldAround(Vector2 logical, int half) {
    const auto file = folder.path() / "shot.png";
    std::string error;
    EXPECT_TRUE(window->SaveScreenshot(&test.engine(), file, error)) << error;
    const auto image = engine::sdl::ReadImageFile(file, error);
    EXPECT_TRUE(image) << error;
    if (!image) return 0;
    int count = 0;
    for (int y = static_cast<int>(logical.y) - half; y < static_cast<int>(logical.y) + half; ++y)
      for (int x = static_cast<int>(logical.x) - half; x < static_cast<int>(logical.x) + half;
           ++x) {
        const std::uint32_t argb = image->At(x, y);
        const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        if (r > 150 && g > 110 && b < 0.7 * g) ++count;
      }
    return count;
  }

  testing_support::TempFolder folder;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
  game::GameManager* manager = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(IngotClick, AnIngotOnTheHeroIsDrawnAndAClickOnItCollectsIt) {
  GameObject& ingot = test.engine().Instantiate(*game::GameAssets::i().ingot);
  ingot.transform.position = {1.2f, 1.1f, 0.1f};
  test.engine().Frame(0.01f);  // its worth is drawn
  GameObject& pickup = *ingot.FindChild("ingotPickup");
  const Vector2 logical =
      engine::WorldView::Of(test.engine())->ToScreen(pickup.WorldPosition().xy());
  EXPECT_GT(GoldAround(logical, 15), 40) << "the ingot is drawn over the hero";

  window->SimulateClick(WindowPoint(pickup.WorldPosition()));
  ASSERT_TRUE(window->PollEvents(&test.engine()));
  test.engine().Frame(0.01f);
  EXPECT_GE(manager->playerInfo.ingots, LargeNumber(50)) << "the click reached the pickup";
  EXPECT_EQ(test.engine().FindIncludingInactive("ingot"), nullptr);
  test.engine().Frame(0.01f);
  EXPECT_EQ(GoldAround(logical, 15), 0) << "and took the ingot away";

  // The hero is still there to be clicked: the tap went to the ingot, not past it.
  EXPECT_EQ(window->TapAt(test.engine(), WindowPoint(hero->WorldPosition())), hero);
}

}  // namespace
