#include <gtest/gtest.h>

#include <memory>

#include "items/Artifact.h"
#include "items/Equipment.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveFormat.h"

namespace {

using game::SaveData;

class SaveCheckTest : public ::testing::Test {
 protected:
  SaveCheckTest() {
    for (auto [uid, slot] : {std::pair{"hood", game::EquipmentSlot::HELMET},
                             std::pair{"crown", game::EquipmentSlot::HELMET},
                             std::pair{"boots", game::EquipmentSlot::FEET}}) {
      auto eq = std::make_shared<game::Equipment>();
      eq->UID = uid;
      eq->equipSlot = slot;
      database.allGameItems.push_back(eq);
    }
    auto relic = std::make_shared<game::Artifact>();
    relic->UID = "lamp";
    database.allGameItems.push_back(relic);
    catalogue.items = &database;
    catalogue.ritualCount = 2;
    catalogue.achievementCount = 1;
  }

  // The error the check raises, or "" when it passes.
  std::string Refusal(const SaveData& save) const {
    try {
      game::SaveCheck::Check(save, catalogue);
      return "";
    } catch (const game::SaveFormatError& e) {
      return e.what();
    }
  }

  game::InventoryDatabase database;
  game::SaveCatalogue catalogue;
};

TEST_F(SaveCheckTest, WhatWouldMakeTheLoadGoWrongIsRefusedNamingTheRecord) {
  struct Case {
    const char* what;
    SaveData save;
    const char* message;
  };
  SaveData rituals;
  rituals.ritualSaveDataList.resize(3);
  SaveData achievements;
  achievements.achievementsSaveData.resize(2);
  SaveData relicIsGear;
  relicIsGear.artifactSaveData = {{"lamp", 1, 3, 5}, {"boots", 1, 3, 5}};
  SaveData gearIsRelic;
  gearIsRelic.equippedSaveDataList = {{"lamp", 0, 0, 0, 0}};
  SaveData twoHelmets;
  twoHelmets.equippedSaveDataList = {
      {"hood", 0, 0, 0, 0}, {"boots", 0, 0, 0, 0}, {"crown", 0, 0, 0, 0}};
  SaveData eightRelics;
  eightRelics.artifactSaveData.assign(8, {"lamp", 1, 7, 5});
  const Case cases[] = {
      {"rituals", rituals, "ritualSaveDataList: holds 3 records, but the game has 2 rituals"},
      {"achievements", achievements,
       "achievementsSaveData: holds 2 records, but the game has 1 achievements"},
      {"relic", relicIsGear, "artifactSaveData[1]: 'boots' is equipment, not a relic"},
      {"gear", gearIsRelic, "equippedSaveDataList[0]: 'lamp' is a relic, not equipment"},
      {"slot", twoHelmets, "equippedSaveDataList[2]: 'crown' is a second item for the Helmet slot"},
      {"rows", eightRelics, "artifactSaveData: holds 8 records, but the game has 7 relic rows"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.save), c.message) << c.what;
}

TEST_F(SaveCheckTest, RecordsTheLoadSkipsAreNotedAndDoNotRefuseTheSave) {
  SaveData save;
  save.ritualSaveDataList.resize(2);
  save.inventorySaveDataList = {{"hood", 1, 0, 0, 0, 0, 0}, {"gone", 1, 0, 0, 0, 0, 0}};
  save.equippedSaveDataList = {{"retired", 0, 0, 0, 0}};
  save.artifactSaveData = {{"lost", 0, 3, 0}};
  save.shopSaveData = {{"boots"}, {"lamp"}};
  const std::vector<std::string> notes = game::SaveCheck::Check(save, catalogue);
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                "inventorySaveDataList[1]: no item 'gone' in the item database; skipped",
                "artifactSaveData[0]: no item 'lost' in the item database; skipped",
                "equippedSaveDataList[0]: no item 'retired' in the item database; skipped",
                "shopSaveData[1]: 'lamp' is a relic, which the shop does not keep; skipped"}));
}

}  // namespace
