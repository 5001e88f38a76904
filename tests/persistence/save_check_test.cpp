/*
 * Tests SaveCheck::Check, which compares a loaded save with the items, rituals and achievements
 * the game has. Check changes the save it is given: it throws SaveFormatError for what cannot be
 * loaded, mends what it can and returns a note for it, and moves records the game does not know
 * into keptSaveData. A later check with a fuller catalogue brings those records back. The fixture
 * holds a small item database and a catalogue pointing at it, which tests extend to play the part
 * of another content.
 */
#include <gtest/gtest.h>

#include <memory>

#include "items/Artifact.h"
#include "items/Equipment.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveFormat.h"

namespace {

using game::SaveData;

// Three pieces of gear, two of them helmets, and four relics are enough to cause each clash the
// tests need: a slot filled twice, gear among the relics, and one relic more than the three slots
// open at first.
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
    for (const char* uid : {"lamp", "mole", "stone", "seed"}) {
      auto relic = std::make_shared<game::Artifact>();
      relic->UID = uid;
      database.allGameItems.push_back(relic);
    }
    // The catalogue holds a pointer to the database, so items a test adds later are known at the
    // next check without setting it again.
    catalogue.items = &database;
    catalogue.ritualCount = 2;
    // "relic" is listed twice on purpose: a save may then hold two records of that id, and a third
    // is one too many.
    catalogue.achievementIDs = {"stage", "relic", "relic"};
  }

  // The error the check raises, or "" when it passes.
  std::string Refusal(SaveData save) const {
    // The save is taken by value because Check changes it; the cases passed in stay as they were.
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
  SaveData relicIsGear;
  relicIsGear.artifactSaveData = {{"lamp", 1, 3, 5}, {"boots", 1, 3, 5}};
  SaveData gearIsRelic;
  gearIsRelic.equippedSaveDataList = {{"lamp", 0, 0, 0, 0}};
  SaveData twoHelmets;
  // hood and crown are both helmets, with boots between them, so the message must name index 2,
  // the second helmet, and not the first.
  twoHelmets.equippedSaveDataList = {
      {"hood", 0, 0, 0, 0}, {"boots", 0, 0, 0, 0}, {"crown", 0, 0, 0, 0}};
  const Case cases[] = {
      {"rituals", rituals, "ritualSaveDataList: holds 3 records, but the game has 2 rituals"},
      {"relic", relicIsGear, "artifactSaveData[1]: 'boots' is equipment, not a relic"},
      {"gear", gearIsRelic, "equippedSaveDataList[0]: 'lamp' is a relic, not equipment"},
      {"slot", twoHelmets, "equippedSaveDataList[2]: 'crown' is a second item for the Helmet slot"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.save), c.message) << c.what;
}

// What only an edit of the file makes is mended, with a note for the
// player, and nothing is lost: a relic taken off goes to the inventory.
TEST_F(SaveCheckTest, EditsTheGameNeverMakesAreMendedWithANote) {
  struct Case {
    const char* what;
    std::vector<game::ArtifactSaveData> worn;
    int stage;
    int highest;
    std::vector<std::string> wornAfter;
    std::vector<std::string> toInventory;
    int stageAfter;
    std::vector<std::string> notes;
  };
  // Each case gives the worn relics, the stage and the highest stage, then what must be left after
  // the check. The fourth slot depends on the highest stage reached and not on the current one: at
  // 5000 three slots are open, while stage 200 with a highest of 5001 has four. A highest stage of
  // 0 with stage 1 is a new game, so it is neither mended nor noted.
  const Case cases[] = {
      {"a relic worn twice",
       {{"lamp", 4, 3, 50}, {"mole", 1, 3, 20}, {"lamp", 9, 3, 90}},
       10,
       10,
       {"lamp", "mole"},
       {"lamp"},
       10,
       {"artifactSaveData[2]: 'lamp' is worn a second time, which the game does not allow; it is "
        "put in the inventory"}},
      {"more relics than slots",
       {{"lamp", 0, 3, 5}, {"mole", 0, 3, 5}, {"stone", 0, 3, 5}, {"seed", 2, 3, 5}},
       5000,
       5000,
       {"lamp", "mole", "stone"},
       {"seed"},
       5000,
       {"artifactSaveData[3]: 'seed' is worn beyond the 3 relic slots open, which the game does "
        "not allow; it is put in the inventory"}},
      {"a fourth slot past stage 5000",
       {{"lamp", 0, 4, 5}, {"mole", 0, 4, 5}, {"stone", 0, 4, 5}, {"seed", 2, 4, 5}},
       200,
       5001,
       {"lamp", "mole", "stone", "seed"},
       {},
       200,
       {}},
      {"a stage past the highest",
       {},
       950,
       120,
       {},
       {},
       120,
       {"progressSaveData.myStageNumber: stage 950 is past the highest stage reached; the game "
        "goes on from stage 120"}},
      {"a new game before its first stage", {}, 1, 0, {}, {}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData save;
    save.artifactSaveData = c.worn;
    save.progressSaveData = {c.stage, c.highest, 0, 0};
    // Check works on the save itself, so it has to run before the lists below are read from it.
    EXPECT_EQ(game::SaveCheck::Check(save, catalogue), c.notes);
    std::vector<std::string> worn;
    for (const auto& r : save.artifactSaveData) worn.push_back(r.myUID);
    std::vector<std::string> inventory;
    for (const auto& r : save.inventorySaveDataList) inventory.push_back(r.myItemUID);
    EXPECT_EQ(worn, c.wornAfter);
    EXPECT_EQ(inventory, c.toInventory);
    // In both cases that move a relic, the last one worn is moved, and it must take its own level
    // along: the second lamp arrives with 9, not with the 4 of the lamp still worn.
    if (!save.inventorySaveDataList.empty()) {
      EXPECT_EQ(save.inventorySaveDataList[0].myIntegerLevel, c.worn.back().myLevel);
    }
    EXPECT_EQ(save.progressSaveData.myStageNumber, c.stageAfter);
  }
}

// An item renamed or retired between versions is kept, not lost: its
// records wait in the save, are noted once, and come back when the content
// knows them again.
TEST_F(SaveCheckTest, RecordsNamingNoItemAreKeptAsTheyAreAndComeBackWhenKnownAgain) {
  SaveData save;
  save.ritualSaveDataList.resize(2);
  // "gone" carries a temporary level of 7 and a permanent upgrade cost of 400, which are looked
  // for again once it has been kept and restored.
  save.inventorySaveDataList = {{"hood", 1, 0, 0, 0, 0, 0}, {"gone", 2, 0, 7, 3, 75, 400}};
  save.equippedSaveDataList = {{"retired", 9, 4, 80, 900}};
  save.artifactSaveData = {{"lost", 6, 3, 70}};
  save.shopSaveData = {{"boots"}, {"lamp"}};
  const std::vector<std::string> notes = game::SaveCheck::Check(save, catalogue);
  const char* kept = "' in the item database; kept in the save as it is, for a game that knows it";
  // The notes follow the order in which the lists are checked: inventory, relics, equipment, shop.
  // The shop's lamp is a known item of the wrong kind, so it is skipped instead of kept.
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                std::string("inventorySaveDataList[1]: no item 'gone") + kept,
                std::string("artifactSaveData[0]: no item 'lost") + kept,
                std::string("equippedSaveDataList[0]: no item 'retired") + kept,
                "shopSaveData[1]: 'lamp' is a relic, which the shop does not keep; skipped"}));
  ASSERT_EQ(save.inventorySaveDataList.size(), 1u);
  EXPECT_TRUE(save.equippedSaveDataList.empty());
  EXPECT_TRUE(save.artifactSaveData.empty());
  ASSERT_EQ(save.keptSaveData.inventorySaveDataList.size(), 1u);
  EXPECT_EQ(save.keptSaveData.inventorySaveDataList[0].myPermaUpgradeCost,
            engine::LargeNumber(400));
  EXPECT_EQ(save.keptSaveData.equippedSaveDataList.at(0).myItemUID, "retired");
  EXPECT_EQ(save.keptSaveData.artifactSaveData.at(0).myLevel, 6);

  // The second check runs on a copy, so that save still holds its kept records for the return
  // tested below.
  SaveData again = save;
  EXPECT_EQ(game::SaveCheck::Check(again, catalogue).size(), 1u) << "kept ones are not noted again";
  EXPECT_EQ(again.keptSaveData.inventorySaveDataList.size(), 1u);

  // The catalogue points at this database, so adding the items is all it takes to make them known.
  for (const char* uid : {"gone", "retired"}) {
    auto eq = std::make_shared<game::Equipment>();
    eq->UID = uid;
    database.allGameItems.push_back(eq);
  }
  auto relic = std::make_shared<game::Artifact>();
  relic->UID = "lost";
  database.allGameItems.push_back(relic);
  const std::vector<std::string> back = game::SaveCheck::Check(save, catalogue);
  EXPECT_EQ(
      back[0],
      "keptSaveData.inventorySaveDataList[0]: 'gone' is known again and back in the inventory");
  EXPECT_TRUE(save.keptSaveData.empty());
  ASSERT_EQ(save.inventorySaveDataList.size(), 4u) << "the worn ones go to the inventory";
  // hood stays first and the returning records follow it: gone, then retired, then lost. Index 1
  // is therefore gone, with the level 7 it had when it was put aside.
  EXPECT_EQ(save.inventorySaveDataList[1].myTempLevel, engine::LargeNumber(7));
  EXPECT_EQ(save.inventorySaveDataList[2].myItemUID, "retired");
  EXPECT_EQ(save.inventorySaveDataList[2].myTempLevel, engine::LargeNumber(9));
  EXPECT_EQ(save.inventorySaveDataList[2].myPermaUpgradeCost, engine::LargeNumber(900));
  // A relic's level moves from myLevel to myIntegerLevel when its record becomes one of the
  // inventory.
  EXPECT_EQ(save.inventorySaveDataList[3].myItemUID, "lost");
  EXPECT_EQ(save.inventorySaveDataList[3].myIntegerLevel, 6);
}

// Writes each record as its id followed by "+" when completed and "$" when collected, so one
// comparison covers order, ids and flags.
std::vector<std::string> IdsOf(const std::vector<game::AchievementsSaveData>& records) {
  std::vector<std::string> ids;
  for (const game::AchievementsSaveData& r : records)
    ids.push_back(r.myAchievementID + (r.myCompleted ? "+" : "") + (r.myCollected ? "$" : ""));
  return ids;
}

// Achievements taken out of the list or listed fewer times between
// versions are kept with their flags and come back when the list holds
// them again; none makes the save unreadable.
TEST_F(SaveCheckTest, AchievementRecordsTheListDoesNotHoldAreKeptAndComeBackWhenListed) {
  SaveData save;
  save.achievementsSaveData = {{"relic", 0, true, true},
                               {"retired", 0, true, false},
                               {"stage", 0, true, false},
                               {"relic", 0, true, false},
                               {"relic", 0, false, false}};
  EXPECT_TRUE(game::SaveCheck::Check(save, catalogue).empty())
      << "the game's change, not the save's";
  // The list has room for two of the three "relic" records. The first two in the save's order
  // stay, and the third waits with "retired". The records that stay keep the order of the save,
  // not that of the list.
  EXPECT_EQ(IdsOf(save.achievementsSaveData),
            (std::vector<std::string>{"relic+$", "stage+", "relic+"}));
  EXPECT_EQ(IdsOf(save.keptSaveData.achievementsSaveData),
            (std::vector<std::string>{"retired+", "relic"}));

  SaveData again = save;
  game::SaveCheck::Check(again, catalogue);
  EXPECT_EQ(IdsOf(again.keptSaveData.achievementsSaveData),
            (std::vector<std::string>{"retired+", "relic"}))
      << "kept again as they were";

  // The list now holds "retired" and a third "relic", so both kept records have a place again.
  // They are added after the records already there, and unlike returning items they bring no note.
  catalogue.achievementIDs = {"retired", "relic", "stage", "relic", "relic"};
  EXPECT_TRUE(game::SaveCheck::Check(save, catalogue).empty());
  EXPECT_TRUE(save.keptSaveData.empty());
  EXPECT_EQ(IdsOf(save.achievementsSaveData),
            (std::vector<std::string>{"relic+$", "stage+", "relic+", "retired+", "relic"}));
}

}  // namespace
