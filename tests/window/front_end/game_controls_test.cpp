/*
 * Plays the real game scene through a hidden window and checks what clicks and drags do to
 * equipment, notation, overlapping windows and volume. The fixture launches the game modules on a
 * test engine and loads the scene; the helpers find an object by name, turn its logical rectangle
 * into window points, send a click to its centre and run frames so that the game can respond.
 * Results are read from the game's shared managers, the texts on screen, the preferences or, for
 * the price's overflow, the pixels of a screenshot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameModules.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "helpers/ClickWindow.h"
#include "items/Equipment.h"
#include "items/EquipmentDisplay.h"
#include "items/EquipmentManager.h"
#include "items/InventoryDatabase.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/sdl/ImageFile.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "support/TestEngine.h"
#include "ui/Settings.h"

namespace {

using engine::GameObject;
using engine::Rect;

// The whole game scene in a hidden window of 405 x 720 points, three
// quarters of the logical screen, worked by clicks as a player would.
class GameControls : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = window_testing::OpenClickWindow(error);
    ASSERT_TRUE(window) << error;
    // The keys go into the preferences before the launch and the scene load, so they are in place
    // for whatever reads them at start.
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    Frames(3);
  }
  // The window is closed before the engine it was drawing is reset. This also runs after a failed
  // SetUp, where resetting an empty `window` does nothing.
  void TearDown() override {
    window.reset();
    test.Reset();
  }

  // Each pass hands over waiting input, advances the game by a sixtieth of a second and draws, in
  // that order, so input sent before the call is handled in the first pass.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      window->PollEvents(&test.engine());
      test.engine().Frame(1.0f / 60);
      window->Draw(&test.engine());
    }
  }
  // Inactive objects are found too, which lets a test ask whether a closed window is active.
  GameObject& Object(const std::string& path) {
    GameObject* found = test.engine().FindIncludingInactive(path);
    if (found == nullptr) ADD_FAILURE() << "no object " << path;
    return *found;
  }
  // Where the object shows in the window, in window points.
  Rect InWindow(GameObject& object) {
    const Rect logical = object.GetComponent<engine::RectTransform>()->ScreenRect();
    return {logical.x * kScale, logical.y * kScale, logical.width * kScale,
            logical.height * kScale};
  }
  // The click goes to a point, not to the object itself, so whatever lies on top at that point
  // receives it. The statistics test depends on this.
  void Click(const std::string& name) {
    const Rect area = InWindow(Object(name));
    window->SimulateClick({area.x + area.width / 2, area.y + area.height / 2});
    Frames(2);
  }
  std::string TextOf(const std::string& name) {
    return Object(name).GetComponent<engine::Text>()->text;
  }
  // The gear of `uid` from the database, worn; its row.
  GameObject& Wear(const std::string& uid) {
    // The hero wears a clone, not the database's own definition. `uid` has to name a piece of
    // equipment, since the cast gives null for another kind of item; the slot number then
    // completes the row's name.
    const game::Item* definition = game::GameManager::instance->inventoryDatabase->FindItem(uid);
    auto item = std::dynamic_pointer_cast<game::Equipment>(definition->Clone());
    game::EquipmentManager::Instance()->Equip(item);
    return Object("equipmentRow" + std::to_string(static_cast<int>(item->equipSlot)));
  }
  engine::LargeNumber& Souls() { return game::GameManager::instance->playerInfo.souls; }

  static constexpr float kScale = window_testing::kClickScale;
  app::GameModules modules;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
};

TEST_F(GameControls, TheLevelButtonOfStartingGearIgnoresAClickAndShopGearsTakesIt) {
  GameObject& bought = Wear("EmberWand");
  // With plenty of souls, a level that is not gained cannot be put down to the price.
  Souls() = 1'000'000;
  Click("equipmentTab");
  game::EquipmentManager& manager = *game::EquipmentManager::Instance();
  int startingSlot = -1;
  // Stops at the first slot that holds an item of the default tier. The bought wand is already
  // worn, so the slot it took is not mistaken for starting gear.
  for (int slot = 0; slot < game::kEquipmentSlotCount && startingSlot < 0; ++slot)
    if (manager.currentEquipment[slot] != nullptr &&
        manager.currentEquipment[slot]->tier == game::ItemTier::DEFAULT)
      startingSlot = slot;
  ASSERT_GE(startingSlot, 0) << "the hero starts with starting gear";
  ASSERT_LT(startingSlot, 2) << "its row must be in view without scrolling";
  const std::string starting = "equipmentRow" + std::to_string(startingSlot);
  GameObject& startingButton = *Object(starting).FindChild("upgradeButton");
  EXPECT_FALSE(startingButton.GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(Object(starting).FindChild("upgradeNote")->GetComponent<engine::Text>()->text,
            "Starting gear");

  // Both rows have a child named `upgradeButton`, so the button is reached through its row and
  // clicked by its own rectangle.
  const Rect area = InWindow(startingButton);
  window->SimulateClick({area.x + area.width / 2, area.y + area.height / 2});
  Frames(2);
  EXPECT_EQ(manager.currentEquipment[startingSlot]->tempLevel, 0) << "the click did nothing";
  EXPECT_EQ(Souls(), engine::LargeNumber(1'000'000));

  const Rect boughtArea = InWindow(*bought.FindChild("upgradeButton"));
  window->SimulateClick(
      {boughtArea.x + boughtArea.width / 2, boughtArea.y + boughtArea.height / 2});
  Frames(2);
  EXPECT_EQ(bought.GetComponent<game::EquipmentDisplay>()->equipment->tempLevel, 1)
      << "the same click on shop gear levels it";
}

TEST_F(GameControls, APriceTooLongForItsButtonStaysInsideIt) {
  GameObject& row = Wear("EmberWand");
  Souls() = 1e30;  // no overlay over the price
  Click("equipmentTab");
  Click("amountx100");
  GameObject& button = *row.FindChild("upgradeButton");
  const std::string price = button.FindChild("upgradeCost")->GetComponent<engine::Text>()->text;
  // A short price would fit without any shrinking and prove nothing.
  ASSERT_GE(price.size(), 6u) << "a long price: " << price;

  const auto file = std::filesystem::path(test.dataDir()) / "shot.png";
  std::string error;
  // The last argument asks for the picture at window size, so the points from InWindow can be used
  // as its pixel positions.
  ASSERT_TRUE(window->SaveScreenshot(&test.engine(), file, error, true)) << error;
  const auto image = engine::sdl::ReadImageFile(file, error);
  ASSERT_TRUE(image) << error;
  // The price is gold: red and green well above blue.
  auto gold = [&](int x, int y) {
    const std::uint32_t argb = image->At(x, y);
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // The two differences from blue rule out white and grey, which are bright in all three
    // channels.
    return r > 150 && g > 110 && r - b > 80 && g - b > 50;
  };
  const Rect area = InWindow(button);
  const int top = static_cast<int>(area.y);
  const int bottom = static_cast<int>(area.y + area.height);
  const int right = static_cast<int>(area.x + area.width);
  int inside = 0;
  int outside = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = static_cast<int>(area.x); x < right; ++x) inside += gold(x, y) ? 1 : 0;
    // `right` is cut down to a whole pixel, so the button's true edge may fall inside that column;
    // neither loop counts it. The search covers the next 19 columns at most and stops at the
    // picture's edge.
    for (int x = right + 1; x < std::min(right + 20, image->width); ++x)
      outside += gold(x, y) ? 1 : 0;
  }
  EXPECT_GT(inside, 10) << "the price " << price << " shows";
  EXPECT_EQ(outside, 0) << "and none of it past the button's right edge";
}

TEST_F(GameControls, ANotationChosenInTheSettingsRewritesTheHeadersAmounts) {
  Souls() = 1.5e16;
  // The header needs a frame to take up the new amount before its text is read.
  Frames(1);
  EXPECT_EQ(TextOf("souls"), "15.00e");
  Click("settingsButton");
  ASSERT_TRUE(Object("settingsWindow").activeSelf());
  // The same 1.5e16 is 1.50 x 10^16 in scientific form and 15.00 x 10^15 in engineering form,
  // where the exponent is a multiple of three. In letters the closing "e" stands for the 10^15
  // itself, and the last click returns to that style.
  Click("notationScientific");
  EXPECT_EQ(TextOf("souls"), "1.50e16");
  Click("notationEngineering");
  EXPECT_EQ(TextOf("souls"), "15.00e15");
  Click("notationLetters");
  EXPECT_EQ(TextOf("souls"), "15.00e");
}

// The statistics lie over the settings: a click where a settings control
// lies beneath them is theirs, and closing them shows the settings.
TEST_F(GameControls, TheStatisticsOpenOverTheSettingsAndCloseBackToThem) {
  Click("settingsButton");
  Click("statisticsButton");
  ASSERT_TRUE(Object("statisticsWindow").activeSelf());
  EXPECT_EQ(TextOf("reseedsAllTime"), "0");
  EXPECT_EQ(TextOf("timePlayedAllTime").back(), 's');
  // The button is still found by name beneath the statistics, and its centre is clicked. The style
  // must stay on letters, and the click must not close the statistics either.
  Click("notationScientific");
  EXPECT_EQ(game::Notations::style(), game::NotationStyle::Letters)
      << "the click met the statistics";
  EXPECT_TRUE(Object("statisticsWindow").activeSelf());
  Click("statisticsClose");
  EXPECT_FALSE(Object("statisticsWindow").activeSelf());
  EXPECT_TRUE(Object("settingsWindow").activeSelf());
}

TEST_F(GameControls, DraggingAVolumeSliderSetsTheVolume) {
  Click("settingsButton");
  GameObject& slider = Object("musicVolume");
  const Rect area = InWindow(slider);
  const float middle = area.y + area.height / 2;
  // The press lands at 90 percent of the slider's width and the release at 30, so the result shows
  // that the end of the drag decides. The setting is a fraction, checked within 0.02, while the
  // preference holds whole percent: 0.3 is stored as 30.
  window->SimulateDrag({area.x + area.width * 0.9f, middle}, {area.x + area.width * 0.3f, middle});
  Frames(2);
  EXPECT_NEAR(game::Settings::Instance(test.engine())->musicVolume, 0.3f, 0.02f);
  EXPECT_EQ(test.engine().preferences().GetInt("musicVolume"), 30);
}

}  // namespace
