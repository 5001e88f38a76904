/*
 * Checks how rituals.json becomes a RitualContent, from two sides. The first test loads the
 * authored content and holds its figures to a growth curve. The others write a small file of their
 * own to a temporary folder, starting from a valid JSON object; a case changes the object in
 * place, and Load writes it out and reads it back. Loading a broken file must throw a ContentError
 * whose text names the file, the entry and the field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/ContentNode.h"
#include "rituals/RitualContent.h"
#include "support/TestEngine.h"

namespace {

using game::ContentError;
using game::RitualContent;
using nlohmann::json;

// Divides before converting, so only the quotient has to fit a double and not the two amounts,
// which may be far larger.
double Ratio(const engine::LargeNumber& later, const engine::LargeNumber& earlier) {
  return (later / earlier).ToDouble();
}

// The economy the rituals are authored for: each costs and pays roughly ten
// times the one before, and runs from seconds to minutes.
TEST(AuthoredRituals, EachNextRitualCostsAndPaysEightToFifteenTimesMore) {
  const RitualContent content = RitualContent::Load(GROVEWARDEN_CONTENT_DIR);
  ASSERT_GE(content.rituals.size(), 12u);
  EXPECT_EQ(content.achievementID.size(), content.rituals.size());
  EXPECT_EQ(content.amounts, (std::vector<int>{1, 10, 100}));
  EXPECT_LE(content.rituals.front().ritualTime, 5);
  EXPECT_GE(content.rituals.back().ritualTime, 300);
  for (std::size_t i = 1; i < content.rituals.size(); ++i) {
    const game::Ritual& before = content.rituals[i - 1];
    const game::Ritual& ritual = content.rituals[i];
    const std::pair<const char*, double> ratios[] = {
        {"unlockCost", Ratio(ritual.unlockCost, before.unlockCost)},
        {"ritualCost", Ratio(ritual.ritualCost, before.ritualCost)},
        {"incomeAmount", Ratio(ritual.incomeAmount, before.incomeAmount)},
        {"ritualIncomeIncrease", Ratio(ritual.ritualIncomeIncrease, before.ritualIncomeIncrease)}};
    // The bounds are inclusive: after a ritual that costs 10, the next may cost 80 to 150.
    for (const auto& [field, ratio] : ratios) {
      EXPECT_GE(ratio, 8) << ritual.ritualName << " " << field;
      EXPECT_LE(ratio, 15) << ritual.ritualName << " " << field;
    }
    EXPECT_GT(ritual.ritualTime, before.ritualTime) << ritual.ritualName;
  }
}

// A rituals file of two rituals, which each case breaks in one place.
class RitualContentFiles : public ::testing::Test {
 protected:
  // Puts in place the sprite and the sound the JSON names, as a missing one is an error of its
  // own. The sprite is a copy of a real image, while the sound is only the four letters RIFF,
  // which is enough for the good file to load.
  RitualContentFiles() {
    const std::filesystem::path content(GROVEWARDEN_CONTENT_DIR);
    std::filesystem::create_directories(folder.path() / "rituals");
    std::filesystem::create_directories(folder.path() / "sprites");
    std::filesystem::create_directories(folder.path() / "audio");
    std::filesystem::copy_file(content / "sprites" / "rituals" / "rootsong.png",
                               folder.path() / "sprites" / "rite.png");
    std::ofstream(folder.path() / "audio" / "rite.wav") << "RIFF";
    const json rite = {{"ritualName", "Rite"},       {"ritualCost", 10},
                       {"ritualIncomeIncrease", 2},  {"incomeAmount", 4},
                       {"unlockCost", 25},           {"ritualTime", 4},
                       {"image", "sprites/rite.png"}};
    file = {{"achievementID", {"first", "second"}},
            {"amounts", {1, 10}},
            {"unlockSound", "audio/rite.wav"},
            {"upgradeSound", "audio/rite.wav"},
            {"rituals", {rite, rite}}};
    // Names must differ between rituals, so the copy is renamed to keep the starting file valid.
    file["rituals"][1]["ritualName"] = "Later rite";
  }

  RitualContent Load() {
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before the load reads it. Opening the file again replaces what the last case wrote.
    std::ofstream(folder.path() / "rituals" / "rituals.json") << file.dump();
    return RitualContent::Load(folder.path());
  }

  testing_support::TempFolder folder;
  json file;
};

TEST_F(RitualContentFiles, AGoodFileLoadsInRowOrder) {
  const RitualContent content = Load();
  ASSERT_EQ(content.rituals.size(), 2u);
  EXPECT_EQ(content.rituals[1].ritualName, "Later rite");
  EXPECT_EQ(content.rituals[0].ritualLevel, 0) << "a fresh ritual starts at level 0 unless told";
  EXPECT_EQ(content.rituals[0].ritualCost, engine::LargeNumber(10));
  EXPECT_EQ(content.rituals[0].image, "sprites/rite.png");
  EXPECT_EQ(content.upgradeSound, "audio/rite.wav");
}

TEST_F(RitualContentFiles, BrokenEntriesAreNamedWithTheirFileEntryAndField) {
  struct Case {
    std::function<void(json&)> breakIt;
    std::string message;
  };
  const std::string at = "content/rituals/rituals.json: ";
  const std::vector<Case> cases = {
      {[](json& f) { f["rituals"] = json::array(); }, at + "rituals: must not be an empty list"},
      {[](json& f) { f["rituals"][1].erase("ritualTime"); }, at + "rituals[1].ritualTime: missing"},
      {[](json& f) { f["rituals"][0]["ritualTime"] = -1; }, at + "rituals[0].ritualTime: must be"},
      {[](json& f) { f["rituals"][0]["ritualCost"] = 0; },
       at + "rituals[0].ritualCost: must be at least 1"},
      {[](json& f) { f["rituals"][0]["ritualIncomeIncrease"] = 0; },
       at + "rituals[0].ritualIncomeIncrease: must be above 0"},
      {[](json& f) { f["rituals"][1]["unlockCost"] = "cheap"; },
       at + "rituals[1].unlockCost: expected a number"},
      {[](json& f) { f["rituals"][1]["image"] = "sprites/gone.png"; },
       at + "rituals[1].image: no sprite file sprites/gone.png"},
      {[](json& f) { f["rituals"][1]["ritualName"] = "Rite"; },
       at + "rituals[1].ritualName: names a second ritual Rite"},
      {[](json& f) { f["achievementID"] = {"first"}; },
       at + "achievementID: must hold 2 ids, one for each ritual up to the twentieth; holds 1"},
      {[](json& f) { f["achievementID"][1] = "first"; }, at + "achievementID[1]: repeats the id"},
      {[](json& f) {
         f["amounts"] = {10, 1};
       },
       at + "amounts[0]: must be 1"},
      {[](json& f) {
         // The list starts with 1, as it must, so the repeat at index 2 is what gets reported.
         f["amounts"] = {1, 10, 10};
       },
       at + "amounts[2]: repeats the amount 10"},
      {[](json& f) { f["upgradeSound"] = "audio/none.wav"; },
       at + "upgradeSound: no sound file audio/none.wav"},
  };
  // Each case starts from this copy, so one case's damage can't reach the next.
  const json good = file;
  for (const Case& c : cases) {
    file = good;
    c.breakIt(file);
    // A load that succeeds is recorded as a failure and the loop goes on; an exception of another
    // type ends the whole test.
    try {
      Load();
      ADD_FAILURE() << "loaded despite: " << c.message;
    } catch (const ContentError& error) {
      // Looks for a part of the text, since some expected messages stop short, such as the one
      // ending in "must be".
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << "expected: " << c.message << "\n got: " << error.what();
    }
  }
}

}  // namespace
