#include <random>

#include "SaveFixture.h"
#include "core/GameManager.h"
#include "items/Equipment.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveChecksum.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveRecovery.h"

namespace {

using nlohmann::json;
using save_testing::GameSceneSave;
using save_testing::ReadFile;

// The save of a game a little way in, with gear in the inventory.
class SaveDamage : public GameSceneSave {
 protected:
  void PlayAWhile() {
    Launch();
    Frames(1, 0.02f);
    game::Inventory::Instance()->Add(Item("ThornedgeBlade")->Clone());
    game::Inventory::Instance()->Add(Item("MinersMole")->Clone());
    Frames(200, 0.05f);
    session.Quit();
  }
  const game::Item* Item(const std::string& uid) {
    return game::GameManager::instance->inventoryDatabase->FindItem(uid);
  }
  std::vector<std::string> InventoryUids() {
    const json state = State();
    std::vector<std::string> uids;
    for (const json& item : state["inventory"]) uids.push_back(item["uid"]);
    return uids;
  }
  game::SaveCatalogue Catalogue() {
    game::SaveCatalogue catalogue;
    catalogue.items = game::GameManager::instance->inventoryDatabase;
    catalogue.ritualCount = 100;
    return catalogue;
  }
};

// A failing disk changes a bit here and there: whatever bit it is, the save
// reads as damaged, and the newest good backup takes its place.
TEST_F(SaveDamage, EveryBitFlippedInASaveMakesItReadAsDamaged) {
  PlayAWhile();
  Launch();
  const std::string good = ReadFile(SaveFile());
  const game::SaveCatalogue catalogue = Catalogue();
  std::mt19937 random(150);
  std::uniform_int_distribution<std::size_t> byte(0, good.size() - 1);
  std::uniform_int_distribution<int> bit(0, 7);
  int loaded = 0;
  std::string example;
  for (int flip = 0; flip < 150; ++flip) {
    std::string damaged = good;
    const std::size_t at = byte(random);
    damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit(random)));
    try {
      std::vector<std::string> notes;
      game::SaveRecovery::Decode(damaged, catalogue, notes);
      ++loaded;
      if (example.empty()) example = good.substr(at < 40 ? 0 : at - 40, 80);
    } catch (const game::SaveFormatError&) {
    }
  }
  EXPECT_EQ(loaded, 0) << "loaded in spite of a flipped bit, e.g. near: " << example;
}

// An item that a new version of the content renamed, or retired, stays in
// the save as it was, the player is told once, and it comes back once the
// content knows it again.
TEST_F(SaveDamage, AnItemTheContentNoLongerKnowsIsKeptAndComesBackWhenItIsKnownAgain) {
  PlayAWhile();
  Launch();
  auto& items = game::GameManager::instance->inventoryDatabase->allGameItems;
  const auto found = std::find_if(items.begin(), items.end(),
                                  [](const auto& item) { return item->UID == "ThornedgeBlade"; });
  ASSERT_NE(found, items.end());
  const std::shared_ptr<const game::Item> original = *found;
  std::shared_ptr<game::Item> renamed = original->Clone();
  renamed->UID = "ThornedgeBladeRenamed";
  *found = renamed;
  session.Quit();

  Launch();
  Frames(1, 0.02f);
  EXPECT_EQ(InventoryUids(), std::vector<std::string>{"MinersMole"});
  const std::string told = State()["save"]["notice"].is_string() ? State()["save"]["notice"] : "";
  EXPECT_NE(told.find("'ThornedgeBlade'"), std::string::npos) << told;
  EXPECT_TRUE(Logged("no item 'ThornedgeBlade'"));
  session.Quit();
  EXPECT_NE(ReadFile(SaveFile()).find("\"ThornedgeBlade\""), std::string::npos)
      << "the record is still in the save";

  Launch();
  Frames(1, 0.02f);
  EXPECT_EQ(State()["save"]["notice"], nullptr) << "told once";
  Frames(100, 0.05f);  // saves come and go
  session.Quit();

  *found = original;
  Launch();
  Frames(1, 0.02f);
  EXPECT_EQ(InventoryUids(), (std::vector<std::string>{"MinersMole", "ThornedgeBlade"}));
}

// Edits made by hand, with the checksum made again to match: what the game
// never makes is mended, and the player is told what was changed.
TEST_F(SaveDamage, AnEditedSaveIsMendedAndThePlayerIsTold) {
  PlayAWhile();
  json save = json::parse(ReadFile(SaveFile()));
  const json relic = {{"myUID", "SoulLantern"},
                      {"myLevel", 3},
                      {"myMaxArtifacts", 3},
                      {"myUpgradeCost", {{"mantissa", 5}, {"exponent", 2}}}};
  json other = relic;
  other["myUID"] = "HeartOfTheGrove";
  json third = relic;
  third["myUID"] = "WardensCompass";
  save["artifactSaveData"] = {relic, relic, other, third};
  const int highest = save["progressSaveData"]["myHighestStageReached"];
  save["progressSaveData"]["myStageNumber"] = highest + 500;
  save.erase("checksum");
  std::ofstream(SaveFile(), std::ios::trunc) << game::SaveChecksum::Signed(save.dump());

  Launch();
  Frames(1, 0.02f);
  const json state = State();
  std::vector<std::string> worn;
  for (const json& row : state["relics"]["currentArtifacts"])
    if (!row.is_null()) worn.push_back(row["uid"]);
  EXPECT_EQ(worn, (std::vector<std::string>{"SoulLantern", "HeartOfTheGrove", "WardensCompass"}));
  EXPECT_EQ(InventoryUids().back(), "SoulLantern") << "the second copy is taken off, not lost";
  EXPECT_EQ(state["battle"]["stageNumber"], highest + 1) << "the highest, and the first frame's";
  const std::string told = state["save"]["notice"];
  EXPECT_NE(told.find("'SoulLantern' is worn a second time"), std::string::npos) << told;
  EXPECT_NE(told.find("past the highest stage reached"), std::string::npos) << told;
}

}  // namespace
