/*
 * Checks that the real battle content loads with the expected shape, and that damaged content is
 * refused with a message naming the file, the entry and the field. Each test gets a temporary
 * content folder with copies of the JSON files and links to the sprites and sounds. The large test
 * damages one file at a time, loads the folder, compares the error and puts the file back, so that
 * each case starts from intact content. The steps after its loop replace hero.json for good and
 * therefore have to come last.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "battle/BattleContent.h"
#include "core/ContentNode.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// A copy of the real battle content in a folder of its own, to break.
class BattleContentTest : public ::testing::Test {
 protected:
  BattleContentTest() {
    // The folder has to exist first, because copy_file does not create missing parent folders.
    fs::create_directories(folder.path() / "battle");
    // The tests rewrite only the JSON files, so those are real copies; links are enough for the
    // media folders, which are just read.
    for (const char* assets : {"sprites", "audio"})
      fs::create_directory_symlink(fs::path(GROVEWARDEN_CONTENT_DIR) / assets,
                                   folder.path() / assets);
    for (const char* file :
         {"hero.json", "enemies.json", "levelGroups.json", "displayTemplates.json", "stages.json"})
      fs::copy_file(fs::path(GROVEWARDEN_CONTENT_DIR) / "battle" / file,
                    folder.path() / "battle" / file);
  }
  // Parsing throws on malformed text, so this can only be called while the file holds valid JSON.
  nlohmann::json Read(const std::string& file) {
    std::ifstream in(folder.path() / "battle" / file);
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& file, const nlohmann::json& value) {
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the next load reads it. Opening it also empties the old file.
    std::ofstream(folder.path() / "battle" / file) << value.dump(2);
  }
  std::string ErrorOfLoading() {
    // An empty result means the content loaded. An expected message is then not found in it, so a
    // case whose damage goes unnoticed fails too. Only ContentError is caught; another kind of
    // exception leaves the function and fails the test.
    try {
      game::BattleContent::Load(folder.path());
    } catch (const game::ContentError& e) {
      return e.what();
    }
    return "";
  }

  testing_support::TempFolder folder;
};

TEST_F(BattleContentTest, TheAuthoredContentLoadsWithTenSectionsOfTwoToFourKinds) {
  const game::BattleContent content = game::BattleContent::Load(GROVEWARDEN_CONTENT_DIR);
  EXPECT_GE(content.levelGroups.size(), 10u);
  for (const game::LevelGroupDefinition& group : content.levelGroups) {
    EXPECT_GE(group.enemies.size(), 2u) << group.name;
    EXPECT_LE(group.enemies.size(), 4u) << group.name;
  }
  // The lookup with at() throws when there is no attack clip, so a missing clip fails the test
  // just as one without events does.
  EXPECT_FALSE(content.hero.clips.at("attack").events.empty()) << "the swing calls the hit";
}

TEST_F(BattleContentTest, TheIngotArcsBrieflyAndWaitsLongEnoughToBeTapped) {
  const game::BattleContent content = game::BattleContent::Load(GROVEWARDEN_CONTENT_DIR);
  EXPECT_FLOAT_EQ(content.ingotSpeed, 0.5f) << "the half-unit arc takes a second";
  EXPECT_FLOAT_EQ(content.ingotDestroyTime, 10.0f) << "real seconds";
  // The small tolerance absorbs floating-point rounding, so a clip of exactly one second passes.
  EXPECT_LE(content.flash.length(), 1.0f + 1e-4f) << "the flash removes itself after a second";
  EXPECT_FALSE(content.flash.loop);
}

TEST_F(BattleContentTest, BrokenContentNamesTheFileTheEntryAndTheField) {
  // The message is searched for inside the error, so it may stop early: the case for
  // treeProgressBattleLastStage fixes the file and the field but leaves the reason open.
  struct Case {
    std::string file;
    std::function<void(nlohmann::json&)> breakIt;
    std::string message;
  };
  // Indexes in the messages count from 0, so enemies[1] is the second entry. The number cases
  // differ by how JSON holds the value: the largest 64-bit integer is whole but beyond an int,
  // hence "too large", while 1e300 is stored as floating point, hence "expected a whole number".
  // For moveSpeed, 1e300 is a valid number but exceeds the largest float.
  const std::vector<Case> cases = {
      {"hero.json", [](nlohmann::json& j) { j["stats"].erase("health"); },
       "content/battle/hero.json: stats.health: missing"},
      {"hero.json", [](nlohmann::json& j) { j["moveSpeed"] = "fast"; },
       "content/battle/hero.json: moveSpeed: expected a number, found a string"},
      {"hero.json",
       [](nlohmann::json& j) { j["stats"]["health"] = std::numeric_limits<std::uint64_t>::max(); },
       "content/battle/hero.json: stats.health: is too large: at most 2147483647"},
      {"hero.json", [](nlohmann::json& j) { j["stats"]["health"] = 1e300; },
       "content/battle/hero.json: stats.health: expected a whole number, found 1e+300"},
      {"hero.json", [](nlohmann::json& j) { j["moveSpeed"] = 1e300; },
       "content/battle/hero.json: moveSpeed: is too large: at most 3.40282e+38, is 1e+300"},
      {"hero.json",
       [](nlohmann::json& j) { j["clips"]["idle"]["frames"][0] = "../../../../../../etc/passwd"; },
       "content/battle/hero.json: clips.idle.frames[0]: sprite path ../../../../../../etc/passwd "
       "leads outside content/"},
      {"hero.json", [](nlohmann::json& j) { j["clips"]["walk"]["frames"][1] = "junk.png"; },
       "content/battle/hero.json: clips.walk.frames[1]: sprite file junk.png is not a PNG image"},
      {"enemies.json", [](nlohmann::json& j) { j["enemies"][1]["damageType"] = "FIRE"; },
       "content/battle/enemies.json: enemies[1].damageType: must be PHYSICAL or MAGIC"},
      {"enemies.json",
       [](nlohmann::json& j) {
         j["enemies"][0]["clips"]["walk"]["frames"][0] = "sprites/none.png";
       },
       "content/battle/enemies.json: enemies[0].clips.walk.frames[0]: no sprite file"},
      {"levelGroups.json", [](nlohmann::json& j) { j["levelGroups"][2]["enemies"][0] = "nobody"; },
       "content/battle/levelGroups.json: levelGroups[2].enemies[0]: names no enemy"},
      {"stages.json", [](nlohmann::json& j) { j["waveAchievement"].erase("achievementID"); },
       "content/battle/stages.json: waveAchievement.achievementID: missing"},
      {"stages.json", [](nlohmann::json& j) { j["treeProgressBattleLastStage"] = 0; },
       "content/battle/stages.json: treeProgressBattleLastStage: "},
      {"displayTemplates.json", [](nlohmann::json& j) { j["ingot"]["speed"] = 0; },
       "content/battle/displayTemplates.json: ingot.speed: must be above 0, is 0"},
      {"displayTemplates.json", [](nlohmann::json& j) { j["ingot"]["destroyTime"] = -3; },
       "content/battle/displayTemplates.json: ingot.destroyTime: must be above 0, is -3"},
      {"displayTemplates.json", [](nlohmann::json& j) { j["ingot"].erase("destroyTime"); },
       "content/battle/displayTemplates.json: ingot.destroyTime: missing"},
      {"displayTemplates.json",
       [](nlohmann::json& j) { j["ingot"]["pickupSound"] = "audio/none.wav"; },
       "content/battle/displayTemplates.json: ingot.pickupSound: no sound file audio/none.wav"},
      {"displayTemplates.json",
       [](nlohmann::json& j) { j["ingot"]["pickupSound"] = "/etc/passwd"; },
       "content/battle/displayTemplates.json: ingot.pickupSound: sound path /etc/passwd must be "
       "relative to content/"},
      {"displayTemplates.json", [](nlohmann::json& j) { j["ingot"]["speed"] = 1e300; },
       "content/battle/displayTemplates.json: ingot.speed: is too large"},
      {"displayTemplates.json", [](nlohmann::json& j) { j["seed"]["growthRate"] = 0; },
       "content/battle/displayTemplates.json: seed.growthRate: must be above 0, is 0"},
      {"displayTemplates.json", [](nlohmann::json& j) { j["ingot"]["speed"] = "slow"; },
       "content/battle/displayTemplates.json: ingot.speed: expected a number, found a string"},
      {"displayTemplates.json", [](nlohmann::json& j) { j["flash"]["frameDuration"] = 0.5; },
       "content/battle/displayTemplates.json: flash.frameDuration: makes the clip longer than"},
      {"displayTemplates.json",
       [](nlohmann::json& j) { j["flash"]["frames"][1] = "sprites/battle/none.png"; },
       "content/battle/displayTemplates.json: flash.frames[1]: no sprite file"},
  };
  // The file exists but does not start like a PNG, so its case gets past the missing-file check
  // and reaches the image check. It lies directly in the content folder because the case names it
  // without a subfolder.
  std::ofstream(folder.path() / "junk.png") << "png";
  for (const Case& c : cases) {
    const nlohmann::json original = Read(c.file);
    // A separate deep copy, so breaking it leaves the original intact for the restore below.
    nlohmann::json broken = original;
    c.breakIt(broken);
    Write(c.file, broken);
    // The streamed text is evaluated only on failure, and loads a second time to show the error;
    // the file must therefore still be broken here. A failed EXPECT does not end the test, so the
    // restore is reached either way.
    EXPECT_NE(ErrorOfLoading().find(c.message), std::string::npos)
        << "expected: " << c.message << "\ngot: " << ErrorOfLoading();
    // Without this, a later case could meet the earlier damage first and get the wrong message.
    Write(c.file, original);
  }
  // Written as raw text because Write can only produce valid JSON.
  std::ofstream(folder.path() / "battle" / "hero.json") << "{ not json";
  EXPECT_NE(ErrorOfLoading().find("content/battle/hero.json: not valid JSON"), std::string::npos);
  // The file has to go first: a folder cannot be created while a file holds the same name.
  fs::remove(folder.path() / "battle" / "hero.json");
  fs::create_directory(folder.path() / "battle" / "hero.json");
  EXPECT_EQ(ErrorOfLoading(), "content/battle/hero.json: is a folder, not a file");
}

}  // namespace
