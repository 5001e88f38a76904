#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameModules.h"
#include "core/GameManager.h"
#include "helpers/ClickWindow.h"
#include "items/ArtifactManager.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "shop/ShopManager.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::LargeNumber;

// The game scene in a hidden window, driven by clicks on what the player
// sees: the shop, its refresh prompt and the comparison window must be
// where their controls are drawn, and not under anything else.
class ShopClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = window_testing::OpenClickWindow(error);
    ASSERT_TRUE(window) << error;
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.engine().Frame(0.02f);
  }
  void TearDown() override {
    window.reset();
    test.Reset();
  }

  // A name, or a path of names from a root.
  GameObject* Resolve(const std::string& path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return test.engine().FindIncludingInactive(path);
    for (GameObject* root : test.engine().Roots())
      if (root->name() == path.substr(0, slash)) return root->FindPath(path.substr(slash + 1));
    return nullptr;
  }
  // A click on the middle of `path`'s rectangle as drawn (the hidden window
  // is three quarters of the logical screen), then a frame. The content area
  // is scrolled first to bring it into view, as a player would.
  void Click(const std::string& path) {
    GameObject* object = Resolve(path);
    ASSERT_NE(object, nullptr) << path;
    const auto* rect = object->GetComponent<engine::RectTransform>();
    GameObject* view = object->parent();
    while (view != nullptr && view->GetComponent<engine::ScrollView>() == nullptr)
      view = view->parent();
    if (view != nullptr) {
      const engine::Rect shown = view->GetComponent<engine::RectTransform>()->ScreenRect();
      const engine::Rect at = rect->ScreenRect();
      if (at.y < shown.y || at.y + at.height > shown.y + shown.height)
        view->GetComponent<engine::ScrollView>()->ScrollBy(at.y - shown.y);
    }
    window->Draw(&test.engine());
    window->SimulateClick(window_testing::MiddleInClickWindow(*object));
    ASSERT_TRUE(window->PollEvents(&test.engine()));
    test.engine().Frame(0.02f);
  }

  app::GameModules modules;
  testing_support::TestEngine test;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
};

TEST_F(ShopClicks, AnOfferIsBoughtARefreshPromptedARelicPutOnAndAPermanentLevelBoughtByClicks) {
  game::PlayerInfo& balances = game::GameManager::instance->playerInfo;
  balances.ingots = 15000;
  balances.seeds = 100;
  Click("shopTab");
  game::ShopManager& shop = *game::ShopManager::Instance();
  const game::Equipment* offered = shop.Offers().at(0)->equipment;
  Click("interface/contentArea/scrollRect/shopPanel/shopOffers/shopOffer0/purchaseButton");
  EXPECT_EQ(balances.ingots, LargeNumber(0));
  EXPECT_EQ(game::EquipmentManager::Instance()
                ->currentEquipment[static_cast<int>(offered->equipSlot)]
                ->UID,
            offered->UID);

  Click("shopRefreshButton");
  GameObject* prompt = test.engine().FindIncludingInactive("shopRefreshWindow");
  EXPECT_TRUE(prompt->activeSelf());
  Click("refreshDecline");
  EXPECT_FALSE(prompt->activeSelf());

  // The first relic offer is the fifth offer now that one gear offer is gone.
  Click("interface/contentArea/scrollRect/shopPanel/shopOffers/shopOffer4/purchaseButton");
  ASSERT_EQ(game::Inventory::Instance()->items.size(), 1u);
  Click("relicsTab");
  Click("interface/contentArea/scrollRect/artifactPanel/artifactRow0/compareButton");
  Click("itemSlot0");
  Click("equipButton");
  const game::ArtifactManager& relics = *game::ArtifactManager::Instance();
  ASSERT_EQ(relics.currentArtifacts.size(), 1u);
  EXPECT_TRUE(game::Inventory::Instance()->items.empty());

  balances.ingots = 100;
  const int slot = static_cast<int>(offered->equipSlot);
  Click("equipmentTab");
  Click("interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow" +
        std::to_string(slot) + "/detailsButton");
  Click("permaUpgradeButton");
  EXPECT_EQ(game::EquipmentManager::Instance()->currentEquipment[slot]->permaLevel, LargeNumber(1));
}

}  // namespace
