/*
 * Tests the loading of the shop's content: that the authored file is complete, and that damaged
 * ones are refused with a usable message. The first test takes the shop's and the tutorial's relic
 * lists together and holds them against the relics of the item database. The second starts from
 * the authored JSON each time, lets a case break one entry, writes the result with four asset
 * files into a folder of its own, and loads the shop from there against the unbroken database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/GameModules.h"
#include "core/ContentNode.h"
#include "items/Artifact.h"
#include "items/InventoryDatabase.h"
#include "shop/ShopContent.h"
#include "support/TestEngine.h"
#include "tutorial/TutorialContent.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = app::GameModules::DefaultContentFolder();

// A content folder holding the authored shop file, changed by `edit`, and
// the files it points at.
class ShopContentFolder {
 public:
  // edit works on a parsed copy, so the authored file stays as it is. Only the four assets below
  // are copied: a path to anything else, such as audio/none.wav, names no file in this folder.
  explicit ShopContentFolder(const std::function<void(json&)>& edit) {
    json shop = json::parse(std::ifstream(kContent / "shop" / "shop.json"));
    edit(shop);
    fs::create_directories(folder_.path() / "shop");
    // The stream is a temporary, closed at the end of the statement, so the JSON is complete on
    // disk before a loader reads it. It creates no folders, hence the call above.
    std::ofstream(folder_.path() / "shop" / "shop.json") << shop.dump(2);
    for (const char* file : {"sprites/ui/shell/icon_souls.png", "sprites/ui/shell/icon_ingots.png",
                             "sprites/ui/shell/icon_seeds.png", "audio/shop_purchase.wav"}) {
      fs::create_directories((folder_.path() / file).parent_path());
      fs::copy_file(kContent / file, folder_.path() / file);
    }
  }
  const fs::path& path() const { return folder_.path(); }

 private:
  testing_support::TempFolder folder_;
};

// The shop's own relics are a new player's first choice; the tutorial adds
// the rest once it is over.
TEST(ShopContent, TheShopAndTheTutorialOfferEveryRelicOfTheDatabaseOnce) {
  const game::InventoryDatabase database = game::InventoryDatabase::Load(kContent);
  const game::ShopContent content = game::ShopContent::Load(kContent, database);
  const game::TutorialContent tutorial = game::TutorialContent::Load(kContent);
  std::set<std::string> offered(content.purchasableArtifacts.begin(),
                                content.purchasableArtifacts.end());
  EXPECT_FALSE(offered.empty());
  // insert gives false for a uid that is in the set already, which catches both a relic the shop
  // offers and one the tutorial lists twice.
  for (const std::string& uid : tutorial.tutorialRelics)
    EXPECT_TRUE(offered.insert(uid).second) << uid << " is the shop's already";
  for (const std::string& uid : offered)
    EXPECT_NE(dynamic_cast<const game::Artifact*>(database.FindItem(uid)), nullptr) << uid;
  // A relic neither offers could never be had.
  std::set<std::string> relics;
  for (const auto& item : database.allGameItems)
    if (dynamic_cast<const game::Artifact*>(item.get()) != nullptr) relics.insert(item->UID);
  EXPECT_EQ(offered, relics);
  EXPECT_NE(content.refreshPrompt.seedAmount.find("{0}"), std::string::npos);
}

TEST(ShopContent, BrokenEntriesAreReportedWithTheFileTheEntryAndWhatIsWrong) {
  const game::InventoryDatabase database = game::InventoryDatabase::Load(kContent);
  struct Case {
    std::function<void(json&)> edit;
    std::string message;
  };
  const Case cases[] = {
      {[](json& j) { j["purchasableArtifacts"][2] = "NoSuchRelic"; },
       "content/shop/shop.json: purchasableArtifacts[2]: names no item of the database: "
       "NoSuchRelic"},
      {[](json& j) { j["purchasableArtifacts"][0] = "ThornedgeBlade"; },
       "content/shop/shop.json: purchasableArtifacts[0]: ThornedgeBlade is not a relic"},
      {[](json& j) { j["purchasableArtifacts"][1] = j["purchasableArtifacts"][0]; },
       "purchasableArtifacts[1]: SoulLantern is listed twice"},
      {[](json& j) { j["purchasableArtifacts"] = json::array(); }, "purchasableArtifacts"},
      {[](json& j) { j["refreshPrompt"]["seedAmount"] = "Spend seeds?"; },
       "refreshPrompt.seedAmount: must hold {0} once"},
      {[](json& j) { j["purchaseSound"] = "audio/none.wav"; }, "purchaseSound"},
      {[](json& j) { j["currencyIcons"].erase("SEED"); }, "currencyIcons"},
  };
  for (const Case& c : cases) {
    const ShopContentFolder folder(c.edit);
    try {
      game::ShopContent::Load(folder.path(), database);
      ADD_FAILURE() << "accepted; expected: " << c.message;
    } catch (const game::ContentError& error) {
      // A part of the message is enough, as several cases name only the field. An exception of
      // another type is not caught here and fails the test.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
