/*
 * Checks how ItemContent::Load turns the equipment and relic JSON into item definitions. The
 * fixture builds a small valid content folder in a temporary place; its tests either read the
 * loaded definitions back or break one value and compare the error text. The files are written
 * inside the fixture's own Load, so a test changes the JSON members first and calls it afterwards.
 * The last test leaves the fixture aside, loads the game's own content and checks rules that span
 * many items, such as sold gear being stronger than starting gear.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

#include "core/ContentNode.h"
#include "items/Artifact.h"
#include "items/Equipment.h"
#include "items/ItemContent.h"
#include "support/TestEngine.h"

namespace {

using game::Artifact;
using game::ContentError;
using game::Equipment;
using game::EquipmentSlot;
using game::ItemContent;
using game::ItemTier;
using nlohmann::json;

// The order follows the slot numbers, because the tests use a slot number as an index here and in
// defaultEquipment: RIGHT_HAND is at 1, and so is its starting piece. Swapping two names would put
// starting gear under the wrong slot, which Load rejects.
constexpr const char* kSlots[] = {"BATTERY", "RIGHT_HAND", "LEFT_HAND", "HELMET", "SHOULDERS",
                                  "CHEST",   "LEGS",       "BELT",      "HANDS",  "WRISTS",
                                  "FEET",    "CLOAK",      "JEWELRY"};

// A content folder with starting gear for every slot, one bought sword and
// one relic, which each case then breaks in one place.
class ItemContentFiles : public ::testing::Test {
 protected:
  ItemContentFiles() {
    std::filesystem::create_directories(folder.path() / "items");
    std::filesystem::create_directories(folder.path() / "sprites");
    // Load checks that an icon is really a PNG, so a picture from the game's content is copied
    // instead of writing a dummy file.
    std::filesystem::copy_file(
        std::filesystem::path(GROVEWARDEN_CONTENT_DIR) / "sprites" / "items" / "belt_default.png",
        folder.path() / "sprites" / "icon.png");
    // Has the right file ending but plain text inside, for the case where an icon is not a
    // picture.
    std::ofstream(folder.path() / "sprites" / "junk.png") << "png";
    for (const char* slot : kSlots) {
      // The member starts as JSON null; the first access by key makes it an object and the first
      // push_back makes the entry an array. The 13 starting pieces take the indices 0 to 12.
      gear["equipment"].push_back({{"UID", std::string("start_") + slot},
                                   {"name", "Plain"},
                                   {"icon", "sprites/icon.png"},
                                   {"equipSlot", slot},
                                   {"tier", "DEFAULT"},
                                   {"upgradeCost", 10},
                                   {"permaUpgradeCost", 100},
                                   {"healthModifier", 2}});
      gear["defaultEquipment"].push_back(std::string("start_") + slot);
    }
    // Gives the levels 10, 20 and so on up to 190, in rising order as Load demands; both lists
    // have 19 entries.
    for (int k = 0; k < 19; ++k) {
      gear["milestones"].push_back(
          {{"level", 10 * (k + 1)},
           {"achievementID", std::string("gear").append(std::to_string(k))}});
      gear["permanentMilestones"].push_back(
          {{"level", 10 * (k + 1)},
           {"achievementID", std::string("perma").append(std::to_string(k))}});
    }
    // Lands at index 13, after the starting gear. The broken cases address the sword by that
    // number, so a piece added before it would shift them.
    gear["equipment"].push_back({{"UID", "Sword"},
                                 {"name", "Sword"},
                                 {"icon", "sprites/icon.png"},
                                 {"equipSlot", "RIGHT_HAND"},
                                 {"tier", "TIER_TWO"},
                                 {"weaponType", "RANGED"},
                                 {"upgradeCost", 75},
                                 {"permaUpgradeCost", 250},
                                 {"physicalDamageModifier", 12.5},
                                 {"abilities", {"fireball"}}});
    // The extra pair of braces around the lamp makes an array with one object in it. soulGain is
    // its single effect, so erasing that leaves a relic that changes nothing.
    relics = {{"milestones", json::array()},
              {"relics",
               {{{"UID", "Lamp"},
                 {"name", "Lamp"},
                 {"icon", "sprites/icon.png"},
                 {"description", "More souls"},
                 {"tier", "TIER_THREE"},
                 {"upgradeCost", 150},
                 {"soulGain", 0.25}}}}};
    for (int k = 0; k < 10; ++k)
      relics["milestones"].push_back(
          {{"level", 10 * (k + 1)},
           {"achievementID", std::string("relic").append(std::to_string(k))}});
  }

  ItemContent Load() {
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before it is read. Opening it also empties the file, so nothing of a longer text from an
    // earlier call is left behind.
    std::ofstream(folder.path() / "items" / "equipment.json") << gear.dump();
    std::ofstream(folder.path() / "items" / "relics.json") << relics.dump();
    return ItemContent::Load(folder.path());
  }

  testing_support::TempFolder folder;
  json gear;
  json relics;
};

TEST_F(ItemContentFiles, DefinitionsArriveWithTheirFieldsAndFirstPrices) {
  const ItemContent content = Load();
  // 13 starting pieces, the sword and the lamp make 15.
  EXPECT_EQ(content.database.allGameItems.size(), 15u);
  EXPECT_EQ(content.defaultEquipment[1], "start_RIGHT_HAND");
  ASSERT_EQ(content.artifactMilestones.size(), 10u);
  EXPECT_EQ(content.artifactMilestones.back().achievementID, "relic9");
  // The last of ten has k = 9, so its level is 10 * (9 + 1) = 100.
  EXPECT_EQ(content.artifactMilestones.back().level, 100);
  ASSERT_EQ(content.equipmentMilestones.size(), 19u);
  EXPECT_EQ(content.equipmentMilestones.back().achievementID, "gear18");

  const auto* sword = dynamic_cast<const Equipment*>(content.database.FindItem("Sword"));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->equipSlot, EquipmentSlot::RIGHT_HAND);
  EXPECT_EQ(sword->tier, ItemTier::TIER_TWO);
  EXPECT_EQ(sword->weaponType, game::WeaponType::RANGED);
  EXPECT_EQ(sword->physicalDamageModifier, engine::LargeNumber(12.5));
  // The JSON gives only upgradeCost 75 and permaUpgradeCost 250; the current prices are filled
  // from them at loading.
  EXPECT_EQ(sword->tempUpgradeCost, engine::LargeNumber(75));
  EXPECT_EQ(sword->currentTempUpgradeCost, engine::LargeNumber(75));
  EXPECT_EQ(sword->currentPermaUpgradeCost, engine::LargeNumber(250));
  EXPECT_EQ(sword->abilities, std::vector<std::string>{"fireball"});

  const auto* lamp = dynamic_cast<const Artifact*>(content.database.FindItem("Lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->soulGain, 0.25f);
  // A gain that the JSON leaves out is 0.
  EXPECT_EQ(lamp->ingotGain, 0.0f);
  EXPECT_EQ(lamp->level, 0);

  EXPECT_EQ(content.database.FindItem("sword"), nullptr) << "letter case counts";
  EXPECT_EQ(content.database.FindItem("Nothing"), nullptr);
}

TEST_F(ItemContentFiles, BrokenContentNamesTheFileTheEntryAndTheField) {
  struct Case {
    const char* what;
    // Gets both documents, so that one case can change either; the lambdas leave the one they
    // don't touch unnamed.
    std::function<void(json& gear, json& relics)> breakIt;
    // A part of the expected text, not all of it: it may start after the file name or stop before
    // a long list of allowed values.
    const char* message;
  };
  // Some values sit right at a limit. 1 << 32 has 32 zero bits at its low end, so cut down to 32
  // bits it would be 0 and pass as a valid count; the range has to be checked before the value is
  // narrowed. 1e300 fits a double but not a float. Level 30 at milestones[3] equals the level at
  // milestones[2], which shows that levels have to rise strictly.
  const Case cases[] = {
      {"unknown slot", [](json& g, json&) { g["equipment"][13]["equipSlot"] = "TAIL"; },
       "content/items/equipment.json: equipment[13].equipSlot: must be one of BATTERY"},
      {"missing icon file", [](json& g, json&) { g["equipment"][2]["icon"] = "sprites/none.png"; },
       "content/items/equipment.json: equipment[2].icon: no sprite file sprites/none.png"},
      {"icon not a picture", [](json& g, json&) { g["equipment"][4]["icon"] = "sprites/junk.png"; },
       "equipment[4].icon: sprite file sprites/junk.png is not a PNG image"},
      {"icon outside the content",
       [](json&, json& r) { r["relics"][0]["icon"] = "sprites/../../../../../../etc/passwd"; },
       "relics[0].icon: sprite path sprites/../../../../../../etc/passwd leads outside content/"},
      {"negative stack count", [](json& g, json&) { g["equipment"][3]["stacks"] = -1; },
       "content/items/equipment.json: equipment[3].stacks: must be at least 0, is -1"},
      {"stack count that wraps to 0",
       [](json&, json& r) { r["relics"][0]["stacks"] = std::uint64_t{1} << 32; },
       "content/items/relics.json: relics[0].stacks: is too large: at most 2147483647"},
      {"relic gain beyond a float", [](json&, json& r) { r["relics"][0]["soulGain"] = 1e300; },
       "relics[0].soulGain: is too large: at most 3.40282e+38, is 1e+300"},
      {"missing upgrade cost", [](json& g, json&) { g["equipment"][0].erase("upgradeCost"); },
       "equipment[0]"},
      {"unknown ability", [](json& g, json&) { g["equipment"][13]["abilities"][0] = "laser"; },
       "equipment[13].abilities[0]: names no ability: laser"},
      {"UID twice", [](json&, json& r) { r["relics"][0]["UID"] = "Sword"; },
       "content/items/relics.json: relics[0].UID: is used twice: Sword"},
      {"relic without effect", [](json&, json& r) { r["relics"][0].erase("soulGain"); },
       "relics[0]: changes no relic stat"},
      {"starting gear in the wrong slot",
       [](json& g, json&) { g["defaultEquipment"][0] = "start_HELMET"; },
       "defaultEquipment[0]: start_HELMET belongs to another slot"},
      {"bought item as starting gear", [](json& g, json&) { g["defaultEquipment"][1] = "Sword"; },
       "defaultEquipment[1]: Sword is not starting gear"},
      {"no relic milestones", [](json&, json& r) { r["milestones"] = json::array(); },
       "relics.json: milestones: "},
      {"milestone levels not rising", [](json& g, json&) { g["milestones"][3]["level"] = 30; },
       "equipment.json: milestones[3].level: must be above the level before it (30)"},
      {"milestone without its id",
       [](json&, json& r) { r["milestones"][0].erase("achievementID"); },
       "relics.json: milestones[0]"},
      {"no permanent milestones", [](json& g, json&) { g.erase("permanentMilestones"); },
       "equipment.json: permanentMilestones: missing"},
  };
  // Each case starts again from these unbroken copies. Otherwise the fault of an earlier case
  // would still be there and could be reported in place of the new one.
  const json goodGear = gear;
  const json goodRelics = relics;
  for (const Case& c : cases) {
    gear = goodGear;
    relics = goodRelics;
    c.breakIt(gear, relics);
    try {
      Load();
      // Reached only if Load accepted the broken content. It records the failure without leaving
      // the loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

// The authored items of the game itself.
TEST(ItemContentOfTheGame, GearCoversEverySlotAndWhatTheShopSellsIsAStepUp) {
  const ItemContent content = ItemContent::Load(GROVEWARDEN_CONTENT_DIR);
  // Weighs the five modifiers equally, so health 3 and physical damage 2 come to 5. It serves only
  // to rank the gear of one slot.
  const auto power = [](const Equipment& eq) {
    return (eq.healthModifier + eq.physicalDamageModifier + eq.magicDamageModifier +
            eq.physicalResistModifier + eq.magicResistModifier)
        .ToDouble();
  };
  // Slot number, then tier, then the gear found there; the pointers stay valid as long as content
  // lives.
  std::map<int, std::map<ItemTier, std::vector<const Equipment*>>> bySlot;
  std::set<std::string> relicStats;
  int relicCount = 0;
  bool fireballRanged = false;
  for (const auto& item : content.database.allGameItems) {
    EXPECT_FALSE(item->name.empty()) << item->UID;
    EXPECT_FALSE(item->icon.empty()) << item->UID;
    if (const auto* eq = dynamic_cast<const Equipment*>(item.get())) {
      EXPECT_GE(eq->upgradeCost, 1) << eq->UID;
      // The shop's stock is drawn from tier one alone: gear of any other
      // tier could never be had.
      EXPECT_TRUE(eq->tier == ItemTier::DEFAULT || eq->tier == ItemTier::TIER_ONE) << eq->UID;
      bySlot[static_cast<int>(eq->equipSlot)][eq->tier].push_back(eq);
      // Stays true once one item fits: a ranged weapon whose ability list is exactly the one
      // fireball.
      fireballRanged = fireballRanged || (eq->weaponType == game::WeaponType::RANGED &&
                                          eq->abilities == std::vector<std::string>{"fireball"});
    } else if (const auto* art = dynamic_cast<const Artifact*>(item.get())) {
      EXPECT_TRUE(art->tier == ItemTier::TIER_ONE || art->tier == ItemTier::TIER_THREE) << art->UID;
      EXPECT_FALSE(art->description.empty());
      const std::pair<const char*, float> fields[] = {
          {"soulGain", art->soulGain},
          {"ingotGain", art->ingotGain},
          {"ritualUpgradeCost", art->ritualUpgradeCost},
          {"ritualOpenCost", art->ritualOpenCost},
          {"ritualTimeReduction", art->ritualTimeReduction},
          {"equipmentUpgradeSoulCost", art->equipmentUpgradeSoulCost},
          {"equipmentUpgradeIngotCost", art->equipmentUpgradeIngotCost},
          {"tierUpgradeCost", art->tierUpgradeCost}};
      // A relic may feed several stats, and a stat fed by several relics is kept once. A negative
      // value counts as well, since only 0 means no effect.
      for (const auto& [field, value] : fields)
        if (value != 0) relicStats.insert(field);
      ++relicCount;
    }
  }
  EXPECT_TRUE(fireballRanged) << "a ranged weapon throws fireballs";
  EXPECT_GE(relicCount, 7);
  // Every stat a price, a gain or a time reads has a relic that feeds it;
  // the tier upgrade stat, which none reads, has none.
  EXPECT_EQ(relicStats,
            (std::set<std::string>{"soulGain", "ingotGain", "ritualUpgradeCost", "ritualOpenCost",
                                   "ritualTimeReduction", "equipmentUpgradeSoulCost",
                                   "equipmentUpgradeIngotCost"}));
  // Has to come before the loop, because bySlot[slot] would silently add an empty entry for a slot
  // without gear.
  ASSERT_EQ(bySlot.size(), 13u);
  for (int slot = 0; slot < 13; ++slot) {
    auto& tiers = bySlot[slot];
    ASSERT_EQ(content.defaultEquipment[slot].empty(), false);
    // A missing tier reads as an empty list and fails here, so the minimum below is taken over at
    // least two pieces.
    ASSERT_GE(tiers[ItemTier::TIER_ONE].size(), 2u) << kSlots[slot];
    double bestDefault = 0;
    for (const Equipment* eq : tiers[ItemTier::DEFAULT])
      bestDefault = std::max(bestDefault, power(*eq));
    // Starts far above the power expected of any piece, so the first one compared replaces it.
    double weakestOne = 1e300;
    for (const Equipment* eq : tiers[ItemTier::TIER_ONE])
      weakestOne = std::min(weakestOne, power(*eq));
    // Even the weakest piece sold has to beat the best starting piece: with starting gear at 2 and
    // 3, a sold piece at 4 passes and one at 3 fails.
    EXPECT_GT(weakestOne, bestDefault) << kSlots[slot];
  }
  // Index 1 is the right hand, the slot that holds the starting weapon.
  const auto* hand =
      dynamic_cast<const Equipment*>(content.database.FindItem(content.defaultEquipment[1]));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->weaponType, game::WeaponType::MELEE) << "the hero starts with a melee weapon";
}

}  // namespace
