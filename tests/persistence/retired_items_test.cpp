#include "SaveFixture.h"
#include "persistence/SaveChecksum.h"

namespace {

using nlohmann::json;
using save_testing::GameSceneSave;
using save_testing::ReadFile;

// Items an earlier content had and this one retired (gear of a second tier,
// which the shop never offered), as a player's older save may hold them.
class RetiredItems : public GameSceneSave {
 protected:
  // A save of a game a little way in, given the retired items: a helmet
  // worn, a staff in the inventory and a lantern on offer.
  void WriteOlderSave() {
    Launch();
    Frames(200, 0.05f);
    session.Quit();
    json save = json::parse(ReadFile(SaveFile()));
    bool helmet = false;
    for (json& worn : save["equippedSaveDataList"])
      if (worn["myItemUID"] == "defaultHelmet") {
        worn["myItemUID"] = "CrownOfDuskLeaves";
        worn["myPermaLevel"] = {{"mantissa", 1.2}, {"exponent", 1}};
        helmet = true;
      }
    ASSERT_TRUE(helmet) << "the starting helmet is saved";
    const json staff = {{"myItemUID", "SoulfireStaff"},
                        {"myStack", 1},
                        {"myIntegerLevel", 0},
                        {"myTempLevel", {{"mantissa", 0}, {"exponent", 0}}},
                        {"myPermaLevel", {{"mantissa", 3}, {"exponent", 0}}},
                        {"myTempUpgradeCost", {{"mantissa", 4.5}, {"exponent", 2}}},
                        {"myPermaUpgradeCost", {{"mantissa", 2.5}, {"exponent", 2}}}};
    save["inventorySaveDataList"].push_back(staff);
    save["shopSaveData"].push_back({{"myItemUID", "HeartwoodLantern"}});
    save.erase("checksum");
    std::ofstream(SaveFile(), std::ios::trunc) << game::SaveChecksum::Signed(save.dump());
  }

  // The UIDs of a list of records in the save file.
  std::vector<std::string> Uids(const json& records, const char* key) {
    std::vector<std::string> uids;
    for (const json& record : records) uids.push_back(record[key]);
    return uids;
  }
};

TEST_F(RetiredItems, AnOlderSaveHoldingThemLoadsAndKeepsTheirRecords) {
  WriteOlderSave();
  Launch();
  Frames(20, 0.05f);
  const json state = State();
  for (const json& worn : state["equipment"])
    EXPECT_TRUE(worn.is_null() || worn["uid"] != "CrownOfDuskLeaves") << worn;
  for (const json& item : state["inventory"]) EXPECT_NE(item["uid"], "SoulfireStaff");
  for (const json& offer : state["shop"]["offers"]) EXPECT_NE(offer["uid"], "HeartwoodLantern");
  EXPECT_FALSE(state["shop"]["offers"].empty()) << "the offers the content knows are on show";
  const std::string told = state["save"]["notice"].is_string() ? state["save"]["notice"] : "";
  EXPECT_NE(told.find("'CrownOfDuskLeaves'"), std::string::npos) << told;
  session.Quit();

  const json saved = json::parse(ReadFile(SaveFile()));
  const json& kept = saved["keptSaveData"];
  EXPECT_EQ(Uids(kept["equippedSaveDataList"], "myItemUID"),
            std::vector<std::string>{"CrownOfDuskLeaves"});
  EXPECT_EQ(kept["equippedSaveDataList"][0]["myPermaLevel"]["mantissa"], 1.2)
      << "kept as it was, levels and all";
  EXPECT_EQ(Uids(kept["inventorySaveDataList"], "myItemUID"),
            std::vector<std::string>{"SoulfireStaff"});
  EXPECT_EQ(Uids(kept["shopSaveData"], "myItemUID"), std::vector<std::string>{"HeartwoodLantern"});

  Launch();
  Frames(1, 0.02f);
  EXPECT_EQ(State()["save"]["notice"], nullptr) << "told once";
  session.Quit();
  EXPECT_EQ(json::parse(ReadFile(SaveFile()))["keptSaveData"], kept) << "and kept at every save";
}

}  // namespace
