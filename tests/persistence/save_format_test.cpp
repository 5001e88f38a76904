/*
 * Checks the text form of a save in both directions: what is written, what is read back, and what
 * is refused. FullSave builds the state that most tests start from; they write it, then compare
 * the text with fixtures, read it back member by member, or parse it as JSON, change one thing and
 * read that. Because a changed text no longer fits its checksum, the helpers that edit a current
 * save sign it again, so that a refusal comes from the edit and not from the checksum.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "persistence/SaveChecksum.h"
#include "persistence/SaveFormat.h"

namespace {

using engine::LargeNumber;
using game::SaveFile;
using game::SaveFormat;
using game::SaveFormatError;
using nlohmann::json;

// A graph with something in every member, and numbers no double can hold.
SaveFile FullSave() {
  SaveFile save;
  save.savedAt = "2026-01-01T12:00:03.250+02:00";
  game::SaveData& d = save.data;
  // Exponents such as 400 and 123456789012 are far past the 308 or so where a double ends, so a
  // number that went through a double on its way would not come back.
  d.currencySaveData = {LargeNumber::FromComponents(1.5, 400),
                        LargeNumber::FromComponents(9.75, 123456789012LL), 44};
  // The records are filled by position, so a member added or moved in the save types shifts the
  // values here. The two rituals differ in the unlocked flag, which shows that each record keeps
  // its own.
  d.ritualSaveDataList = {{10, 550, 24, 60, 25, 4, true}, {0, 120, 24, 48, 300, 8, false}};
  d.inventorySaveDataList = {{"hood", 2, 0, 7, 3, 75, 400}, {"lamp", 1, 12, 0, 0, 0, 0}};
  d.equippedSaveDataList = {{"boots", LargeNumber::FromComponents(2, 20), 1, 1e30, 800}};
  d.progressSaveData = {40, 100, 3, 1234};
  d.shopSaveData = {{"hood"}, {"ring"}};
  d.gameSpeedData = {812.5f, 2, true};
  d.artifactSaveData = {{"mole", 4, 3, LargeNumber::FromComponents(3.3, 5)}};
  // The two settings differ, so a reader or writer that swapped them would be noticed.
  d.settingsSaveData = {false, true};
  d.achievementsSaveData = {{"ReachWave100", 0, true, false}};
  // No figure of the run equals the same figure of all time, so mixing up the two sets shows.
  // Fractions such as 61.25 and 7200.125 are exact in binary, which lets the tests compare them
  // with plain equality.
  d.statisticsSaveData.myRun = {61.25, 900, 120, 40, 35, 10, 0, 1, 0.5, 300};
  d.statisticsSaveData.myAllTime = {86400.75,
                                    LargeNumber::FromComponents(4.5, 98765432109LL),
                                    5'000'000'000LL,
                                    100,
                                    LargeNumber::FromComponents(1.25, 40),
                                    5000,
                                    3,
                                    12,
                                    7200.125,
                                    1e40};
  return save;
}

// FullSave with records kept for a game that knows their items.
SaveFile FullSaveWithKeptRecords() {
  SaveFile save = FullSave();
  // One record goes in each kept list, with UIDs that FullSave does not use, so a kept record that
  // landed in the ordinary list would change the text.
  game::KeptSaveData& k = save.data.keptSaveData;
  k.inventorySaveDataList = {{"retiredHood", 3, 0, 8, 2, 90, 500}};
  k.equippedSaveDataList = {{"retiredBoots", LargeNumber::FromComponents(1.5, 60), 4, 12, 7}};
  k.shopSaveData = {{"retiredRing"}};
  k.artifactSaveData = {{"retiredLamp", 11, 3, LargeNumber::FromComponents(2.25, 9)}};
  k.achievementsSaveData = {{"retiredGoal", 0, true, false}};
  return save;
}

// The file is looked up beside this source file and read in binary, as the comparisons are byte
// for byte. A file that cannot be opened gives an empty string and no error here; the comparison
// that uses it then fails.
std::string Fixture(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `earlier`, a text of format 2, as format 3 writes it: the moment with
// its offset, the kept records empty, and the checksum.
std::string AsFormat3(std::string earlier, const std::string& offset) {
  const std::string version = "{\"formatVersion\":2,\"savedAt\":\"";
  EXPECT_TRUE(earlier.starts_with(version));
  earlier.replace(0, version.size(), "{\"formatVersion\":3,\"savedAt\":\"");
  // Only a digit of the opening changed, so its length still marks where the moment starts. The
  // next quote closes the moment, and the offset goes before it: 12:00:03.250 becomes
  // 12:00:03.250+02:00.
  earlier.insert(earlier.find('"', version.size()), offset);
  EXPECT_TRUE(earlier.ends_with("}}\n"));
  // Takes off the newline and the brace that closes the document, but leaves the brace of its last
  // member. The piece added next ends in two braces, one for the kept records and one for the
  // document.
  earlier.resize(earlier.size() - 2);
  earlier +=
      ",\"keptSaveData\":{\"inventorySaveDataList\":[],\"equippedSaveDataList\":[],"
      "\"shopSaveData\":[],\"artifactSaveData\":[]}}";
  return game::SaveChecksum::Signed(earlier);
}

// `earlier`, a text of format 3, as format 4 writes it: the kept
// achievements empty, and the checksum of the new text.
std::string AsFormat4(std::string earlier) {
  const std::string version = "{\"formatVersion\":3,";
  EXPECT_TRUE(earlier.starts_with(version));
  earlier.replace(0, version.size(), "{\"formatVersion\":4,");
  // Searched from the end, since the checksum is the last member. Cutting there also drops the
  // document's closing brace and the newline, so the text is left open until the last line closes
  // it again.
  const std::size_t checksum = earlier.rfind(",\"checksum\":");
  EXPECT_NE(checksum, std::string::npos);
  earlier.resize(checksum);
  EXPECT_TRUE(earlier.ends_with("]}")) << "the kept records close the text";
  // Goes in before the last brace, which is that of the kept records, so the new list becomes
  // their last member.
  earlier.insert(earlier.size() - 1, ",\"achievementsSaveData\":[]");
  return game::SaveChecksum::Signed(earlier + "}");
}

// The text written for a state stays what it was, byte for byte: the text
// the game wrote in the earlier format with only what the later one adds,
// and the later format's text as this game first wrote it.
TEST(SaveFormat, TheTextOfAStateIsWhatTheGameWroteBeforeByteForByte) {
  // FullSave has no kept records, so the empty lists that the two helpers add are what the writer
  // has to produce.
  EXPECT_EQ(SaveFormat::Write(FullSave()),
            AsFormat4(AsFormat3(Fixture("format-2-full.sav"), "+02:00")));

  const std::string game = Fixture("format-2-game.sav");
  SaveFile played = SaveFormat::Read(game);
  // A moment read from format 2 has no offset, and reading does not make one up. The test adds the
  // same offset to the state and to the expected text.
  played.savedAt += "+02:00";
  EXPECT_EQ(SaveFormat::Write(played), AsFormat4(AsFormat3(game, "+02:00")));

  const std::string third = Fixture("format-3-full.sav");
  EXPECT_EQ(SaveFormat::Write(SaveFormat::Read(third)), AsFormat4(third));
  // The texts built from earlier formats have the kept achievements empty, so a fixture of its own
  // covers kept lists with records in them.
  EXPECT_EQ(SaveFormat::Write(FullSaveWithKeptRecords()), Fixture("format-4-full.sav"));
}

// Some members are compared with the graph that was written and others with the literal values of
// FullSave, so a change to those values there has to be made here too. Lists are either checked
// for their size before they are indexed or read with at(), which throws on a missing record
// instead of reading past the end.
TEST(SaveFormat, AGraphReadBackGivesEveryMemberItsWrittenValue) {
  const SaveFile written = FullSave();
  const SaveFile read = SaveFormat::Read(SaveFormat::Write(written));
  const game::SaveData& a = written.data;
  const game::SaveData& b = read.data;
  EXPECT_EQ(read.savedAt, written.savedAt);
  EXPECT_EQ(b.currencySaveData.mySeeds, a.currencySaveData.mySeeds);
  EXPECT_EQ(b.currencySaveData.myIngots.exponent(), 123456789012LL) << "beyond a double";
  EXPECT_EQ(b.currencySaveData.myIngots.mantissa(), 9.75);
  EXPECT_EQ(b.currencySaveData.mySouls, LargeNumber(44));
  ASSERT_EQ(b.ritualSaveDataList.size(), 2u);
  EXPECT_EQ(b.ritualSaveDataList[0].myUpgradeLevel, LargeNumber(10));
  EXPECT_EQ(b.ritualSaveDataList[0].myUpgradeCostIncrease, LargeNumber(24));
  EXPECT_EQ(b.ritualSaveDataList[0].myRitualTime, 4);
  EXPECT_TRUE(b.ritualSaveDataList[0].isUnlocked);
  EXPECT_FALSE(b.ritualSaveDataList[1].isUnlocked);
  ASSERT_EQ(b.inventorySaveDataList.size(), 2u);
  EXPECT_EQ(b.inventorySaveDataList[1].myItemUID, "lamp");
  EXPECT_EQ(b.inventorySaveDataList[1].myIntegerLevel, 12);
  EXPECT_EQ(b.inventorySaveDataList[0].myPermaUpgradeCost, LargeNumber(400));
  EXPECT_EQ(b.equippedSaveDataList.at(0).myItemLevel, LargeNumber::FromComponents(2, 20));
  EXPECT_EQ(b.equippedSaveDataList.at(0).myTempUpgradeCost, LargeNumber(1e30));
  EXPECT_EQ(b.progressSaveData.myStageNumber, 40);
  EXPECT_EQ(b.progressSaveData.myHighestStageReached, 100);
  EXPECT_EQ(b.progressSaveData.myOfflineWaveMarch, 3);
  EXPECT_EQ(b.progressSaveData.myKills, 1234);
  ASSERT_EQ(b.shopSaveData.size(), 2u);
  EXPECT_EQ(b.shopSaveData[1].myItemUID, "ring");
  EXPECT_EQ(b.gameSpeedData.myDuration, 812.5f);
  EXPECT_EQ(b.gameSpeedData.myGameSpeed, 2.0f);
  EXPECT_TRUE(b.gameSpeedData.myGameSpeedActive);
  EXPECT_EQ(b.artifactSaveData.at(0).myMaxArtifacts, 3);
  EXPECT_EQ(b.artifactSaveData.at(0).myUpgradeCost, LargeNumber::FromComponents(3.3, 5));
  EXPECT_FALSE(b.settingsSaveData.myMusic);
  EXPECT_TRUE(b.settingsSaveData.mySfx);
  EXPECT_EQ(b.achievementsSaveData.at(0).myAchievementID, "ReachWave100");
  EXPECT_TRUE(b.achievementsSaveData.at(0).myCompleted);
  EXPECT_FALSE(b.achievementsSaveData.at(0).myCollected);
}

TEST(SaveFormat, TheStatisticsReadBackFigureByFigure) {
  const SaveFile written = FullSave();
  const game::StatisticsSaveData read =
      SaveFormat::Read(SaveFormat::Write(written)).data.statisticsSaveData;
  // Both sets go through the same comparisons; the trace says which one a failure belongs to.
  for (const bool run : {true, false}) {
    SCOPED_TRACE(run ? "run" : "all time");
    const game::FiguresSaveData& a =
        run ? written.data.statisticsSaveData.myRun : written.data.statisticsSaveData.myAllTime;
    const game::FiguresSaveData& b = run ? read.myRun : read.myAllTime;
    EXPECT_EQ(b.myTimePlayed, a.myTimePlayed);
    EXPECT_EQ(b.mySoulsEarned, a.mySoulsEarned);
    EXPECT_EQ(b.myKills, a.myKills);
    EXPECT_EQ(b.myHighestStage, a.myHighestStage);
    EXPECT_EQ(b.myIngotsEarned, a.myIngotsEarned);
    EXPECT_EQ(b.mySeedsEarned, a.mySeedsEarned);
    EXPECT_EQ(b.myReseeds, a.myReseeds);
    EXPECT_EQ(b.myAchievementsCollected, a.myAchievementsCollected);
    EXPECT_EQ(b.myTimeAway, a.myTimeAway);
    EXPECT_EQ(b.mySoulsEarnedAway, a.mySoulsEarnedAway);
  }
  EXPECT_EQ(read.myAllTime.mySoulsEarned.exponent(), 98765432109LL) << "beyond a double";
  EXPECT_EQ(read.myAllTime.myKills, 5'000'000'000LL) << "beyond 32 bits";
}

// The earlier format kept no statistics: they start from the kills, the
// stages, the balances and the collected goals it holds.
TEST(SaveFormat, ASaveOfFormatOneGetsItsStatisticsFromWhatItHolds) {
  SaveFile save = FullSave();
  game::SaveData& d = save.data;
  d.progressSaveData = {40, 100, 3, 1234};
  d.currencySaveData = {25, 700, LargeNumber::FromComponents(3, 50)};
  // All three goals are completed but only "a" and "c" are collected, so the count of 2 further
  // down shows that it is the collected flag that counts.
  d.achievementsSaveData = {{"a", 0, true, true}, {"b", 0, true, false}, {"c", 0, true, true}};
  // An old save is made from a current one by setting the version back and taking out the members
  // that came later. The checksum has to go as well, since it was made for the text before these
  // edits.
  json document = json::parse(SaveFormat::Write(save));
  document["formatVersion"] = 1;
  for (const char* later : {"statisticsSaveData", "keptSaveData", "checksum"})
    document.erase(later);
  const game::StatisticsSaveData s = SaveFormat::Read(document.dump()).data.statisticsSaveData;

  EXPECT_EQ(s.myRun.myKills, 1234);
  EXPECT_EQ(s.myAllTime.myKills, 1234);
  // The current stage, 40, goes to the run and the highest one, 100, to all time. With equal
  // stages in the save, a mix-up would pass unseen.
  EXPECT_EQ(s.myRun.myHighestStage, 40) << "the stage of the run";
  EXPECT_EQ(s.myAllTime.myHighestStage, 100);
  EXPECT_EQ(s.myRun.mySoulsEarned, LargeNumber::FromComponents(3, 50)) << "a reseed empties souls";
  EXPECT_EQ(s.myAllTime.mySoulsEarned, LargeNumber::FromComponents(3, 50));
  EXPECT_EQ(s.myRun.myIngotsEarned, LargeNumber(0)) << "ingots outlast a reseed";
  EXPECT_EQ(s.myAllTime.myIngotsEarned, LargeNumber(700));
  EXPECT_EQ(s.myRun.mySeedsEarned, LargeNumber(0));
  EXPECT_EQ(s.myAllTime.mySeedsEarned, LargeNumber(25));
  EXPECT_EQ(s.myRun.myAchievementsCollected, 0);
  EXPECT_EQ(s.myAllTime.myAchievementsCollected, 2);
  // Nothing in an old save tells of these figures, so they start at zero in both sets.
  for (const game::FiguresSaveData* f : {&s.myRun, &s.myAllTime}) {
    EXPECT_EQ(f->myTimePlayed, 0);
    EXPECT_EQ(f->myReseeds, 0);
    EXPECT_EQ(f->myTimeAway, 0);
    EXPECT_EQ(f->mySoulsEarnedAway, LargeNumber(0));
  }

  document["formatVersion"] = 2;
  EXPECT_THROW(SaveFormat::Read(document.dump()), SaveFormatError) << "version 2 must have them";
}

TEST(SaveFormat, TextsThatNeedEscapesOrOutgrowTheWritersRoomReadBack) {
  SaveFile written = FullSave();
  // Mixes a quote, a backslash, control bytes and letters of several bytes. The piece is 20 bytes
  // long in UTF-8, and the loop doubles it thirteen times, to 163,840 bytes, the first length not
  // below the limit.
  std::string odd = "q\"b\\c\x01\x1f\n\tГрове/";
  while (odd.size() < 100'000) odd += odd;  // far past the room a save of few records starts with
  written.data.inventorySaveDataList[0].myItemUID = odd;
  written.data.achievementsSaveData[0].myAchievementID = "\x7f\"";
  // Whole words of plain bytes before each byte to escape.
  const std::string late = "PlainUID\x1fSixteen bytes \\ then \"";
  written.data.shopSaveData[0].myItemUID = late;
  const std::string text = SaveFormat::Write(written);
  EXPECT_EQ(text.back(), '\n');
  const SaveFile read = SaveFormat::Read(text);
  EXPECT_EQ(read.data.inventorySaveDataList.at(0).myItemUID, odd);
  // The record after the long one must be untouched, which shows that the writer went on at the
  // right place once its text had grown.
  EXPECT_EQ(read.data.inventorySaveDataList.at(1).myItemUID, "lamp");
  EXPECT_EQ(read.data.achievementsSaveData.at(0).myAchievementID, "\x7f\"");
  EXPECT_EQ(read.data.shopSaveData.at(0).myItemUID, late);
  EXPECT_EQ(read.data.statisticsSaveData.myAllTime.myTimeAway, 7200.125) << "the end is whole";
}

// Covers the form of Write that fills a string the caller already has. Whatever that string held
// before, neither its old length nor its old bytes may show in the result.
TEST(SaveFormat, ATextWrittenOverAnotherIsTheTextWrittenAfresh) {
  SaveFile large = FullSave();
  large.data.achievementsSaveData.assign(2000, {"ReachWave100", 0, true, false});
  const std::string fresh = SaveFormat::Write(FullSave());
  // One text is shorter than the new one, one is longer and one has the same length. The longer
  // one would leave its tail behind if the string were not cut to the new length.
  for (std::string text :
       {std::string("x"), SaveFormat::Write(large), std::string(fresh.size(), '?')}) {
    SaveFormat::Write(FullSave(), text);
    EXPECT_EQ(text, fresh);
  }
  std::string text = fresh;
  SaveFormat::Write(large, text);
  EXPECT_EQ(text, SaveFormat::Write(large)) << "one that outgrows the last text's room";
}

// A default save has nothing in its lists, yet each list has to be written as an empty one,
// because the reader refuses a save in which such a member is missing.
TEST(SaveFormat, TheTextNamesTheMembersInTheirOrderAndKeepsEmptyLists) {
  SaveFile empty;
  empty.savedAt = "2026-01-01T12:00:00.000+00:00";
  const std::string text = SaveFormat::Write(empty);
  const json document = json::parse(text);
  EXPECT_EQ(document["formatVersion"], SaveFormat::kFormatVersion);
  for (const char* list : {"ritualSaveDataList", "inventorySaveDataList", "equippedSaveDataList",
                           "shopSaveData", "artifactSaveData", "achievementsSaveData"})
    EXPECT_EQ(document[list], json::array()) << list;
  EXPECT_EQ(document["currencySaveData"]["mySouls"], (json{{"mantissa", 0.0}, {"exponent", 0}}));

  // The order is checked in the text itself, because the parsed document keeps its members sorted
  // by name and has lost the order in which they were written.
  const char* order[] = {"formatVersion",         "savedAt",
                         "currencySaveData",      "ritualSaveDataList",
                         "inventorySaveDataList", "equippedSaveDataList",
                         "progressSaveData",      "shopSaveData",
                         "gameSpeedData",         "artifactSaveData",
                         "settingsSaveData",      "achievementsSaveData",
                         "statisticsSaveData"};
  std::size_t last = 0;
  for (const char* member : order) {
    // The quotes keep a name from matching inside a longer one. Some of these names occur again
    // within the kept records, but the search finds the first place, which is the member of the
    // document itself.
    const std::size_t at = text.find(std::string("\"") + member + "\"");
    ASSERT_NE(at, std::string::npos) << member;
    // Positions are counted from one, so that a last of 0 can stand for no member found yet.
    EXPECT_GT(at + 1, last) << member << " is out of order";
    last = at + 1;
  }
  // The three currencies are looked up with their quotes too, so "mySeeds" does not match
  // mySeedsEarned in the statistics.
  const std::string seeds = SaveFormat::Write(FullSave());
  EXPECT_LT(seeds.find("\"mySeeds\""), seeds.find("\"myIngots\""));
  EXPECT_LT(seeds.find("\"myIngots\""), seeds.find("\"mySouls\""));
}

// A save edited on purpose, with its checksum made again.
std::string Signed(json document) {
  // The old checksum is taken out first because signing adds a member of that name, and the
  // document would otherwise have two. The dump lists the members sorted by name, so these texts
  // also rely on the reader not minding the order.
  document.erase("checksum");
  return game::SaveChecksum::Signed(document.dump());
}

// `text` with the value at the JSON pointer `at` replaced.
std::string With(const std::string& at, const json& value) {
  json document = json::parse(SaveFormat::Write(FullSave()));
  // The pointer creates a member that is not there, so a misspelt path would add an unknown
  // member, which the reader passes over, and leave the intended one as it was.
  document[json::json_pointer(at)] = value;
  return Signed(document);
}

// The full text without the member at the JSON pointer, signed again. For
// /equippedSaveDataList/0/myPermaLevel the parent is the first equipped record and the erased key
// is myPermaLevel; for a member at the top the parent is the whole document.
std::string Without(const std::string& at) {
  json document = json::parse(SaveFormat::Write(FullSave()));
  const json::json_pointer pointer(at);
  document[pointer.parent_pointer()].erase(pointer.back());
  return Signed(document);
}

TEST(SaveFormat, ABadTextIsRefusedNamingTheMemberAndWhatIsWrong) {
  const std::string good = SaveFormat::Write(FullSave());
  struct Case {
    std::string text;
    std::string message;  // a part of what the error says
  };
  // A large number is edited by one of its parts, and the other part stays as FullSave gave it.
  // The souls, 44, are 4.4 with exponent 1, so a mantissa of -4 makes -40; the souls earned away,
  // 300, are 3 with exponent 2, so -2 makes -200. The second ritual's level is 0 with exponent 0,
  // so a mantissa of 2.5 stays 2.5.
  const Case cases[] = {
      {"", "the file is empty"},
      {" \n", "only blanks"},
      {good.substr(0, good.size() / 2), "not a readable save"},
      {"\x7f"
       "ELF\x02\x01 garbage",
       "not a readable save"},
      {"[1, 2]", "the save: a list instead of an object"},
      {With("/progressSaveData/myStageNumber", "forty"),
       "progressSaveData.myStageNumber: a text instead of a whole number"},
      {With("/progressSaveData/myKills", 1.5), "progressSaveData.myKills: the number 1.5"},
      {With("/progressSaveData/myStageNumber", -1),
       "progressSaveData.myStageNumber: -1 is outside"},
      {With("/ritualSaveDataList/1/myUpgradeLevel/mantissa", 2.5),
       "ritualSaveDataList[1].myUpgradeLevel: 2.5 is not a whole number"},
      {With("/currencySaveData/mySouls/mantissa", -4), "currencySaveData.mySouls: -40 is below 0"},
      {With("/currencySaveData/mySouls/exponent", 2e18), "currencySaveData.mySouls.exponent"},
      {With("/inventorySaveDataList/0/myItemUID", 7),
       "inventorySaveDataList[0].myItemUID: the whole number 7 instead of a text"},
      {With("/settingsSaveData/mySfx", 1),
       "settingsSaveData.mySfx: the whole number 1 instead of true or false"},
      {With("/gameSpeedData/myGameSpeed", 0), "gameSpeedData.myGameSpeed: 0 is outside"},
      {With("/shopSaveData", json::object()), "shopSaveData: an object instead of a list"},
      {With("/savedAt", "yesterday"), "savedAt: 'yesterday' is not a local time"},
      {With("/savedAt", "2026-01-01T12:00:03.250"),
       "savedAt: '2026-01-01T12:00:03.250' is not a local time of the form "
       "YYYY-MM-DDTHH:MM:SS.mmm+HH:MM"},
      {With("/artifactSaveData/0/myMaxArtifacts", 8),
       "artifactSaveData[0].myMaxArtifacts: 8 is outside"},
      {Without("/equippedSaveDataList/0/myPermaLevel"),
       "equippedSaveDataList[0].myPermaLevel: is missing"},
      {Without("/achievementsSaveData"), "achievementsSaveData: is missing"},
      {With("/formatVersion", 0), "formatVersion: 0 is not a format version"},
      {Without("/statisticsSaveData/myAllTime"), "statisticsSaveData.myAllTime: is missing"},
      {With("/statisticsSaveData/myRun/myKills", -1),
       "statisticsSaveData.myRun.myKills: -1 is outside the range 0 to"},
      {With("/statisticsSaveData/myAllTime/myTimePlayed", -0.5),
       "statisticsSaveData.myAllTime.myTimePlayed: -0.5 is outside"},
      {With("/statisticsSaveData/myRun/myTimeAway", "long"),
       "statisticsSaveData.myRun.myTimeAway: a text instead of a number"},
      {With("/statisticsSaveData/myAllTime/myHighestStage", 1'000'000'001),
       "statisticsSaveData.myAllTime.myHighestStage: 1000000001 is outside"},
      {With("/statisticsSaveData/myRun/mySoulsEarnedAway/mantissa", -2),
       "statisticsSaveData.myRun.mySoulsEarnedAway: -200 is below 0"},
  };
  for (const Case& c : cases) {
    // The handler for a newer save stands first and counts as a failure, so a damaged text that
    // was taken for a newer one cannot pass through the general handler below. The failures are
    // not fatal, so the remaining cases still run.
    try {
      SaveFormat::Read(c.text);
      ADD_FAILURE() << "read without complaint: " << c.message;
    } catch (const game::NewerSaveError& e) {
      ADD_FAILURE() << "taken as newer: " << e.what();
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "wanted '" << c.message << "' in: " << e.what();
    }
  }
}

TEST(SaveFormat, ASaveOfANewerFormatIsRefusedAsSuch) {
  try {
    // Apart from its version the save is whole and correctly signed, so the version alone has to
    // cause the refusal. An exception of another type is not caught here and fails the test.
    SaveFormat::Read(With("/formatVersion", SaveFormat::kFormatVersion + 1));
    FAIL() << "a newer save was read";
  } catch (const game::NewerSaveError& e) {
    EXPECT_NE(std::string(e.what()).find("newer version"), std::string::npos) << e.what();
  }
}

TEST(SaveFormat, UnknownMembersAndAnUnnormalisedMantissaAreRead) {
  json document = json::parse(SaveFormat::Write(FullSave()));
  document["note"] = "written by hand";
  // A mantissa of 150 with exponent 0 is the same number as 1.5 with exponent 2, the usual form
  // with one digit before the point. The reader has to accept it and give an equal number.
  document["currencySaveData"]["mySouls"] = {{"mantissa", 150}, {"exponent", 0}};
  const SaveFile read = SaveFormat::Read(Signed(document));
  EXPECT_EQ(read.data.currencySaveData.mySouls, LargeNumber(150));
}

}  // namespace
