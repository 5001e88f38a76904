/*
 * Checks achievement content from the authored files up to the loading of the whole game. The
 * first test reads the real content; the fixture then writes a small file of two goals into a
 * temporary folder, where cases break it and compare the ContentError. The later tests check ids
 * across modules: an id raised without a goal must stop loading and name its source, while a goal
 * that nothing raises only earns a warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "achievements/AchievementContent.h"
#include "achievements/AchievementsModule.h"
#include "app/GameModules.h"
#include "core/ContentNode.h"
#include "support/TestEngine.h"

namespace {

using game::AchievementContent;
using game::ContentError;
using nlohmann::json;

// Every id the landed subsystems raise names an authored goal (the game's
// modules load), and the goals make seeds worth earning.
TEST(AuthoredAchievements, CoverEveryRaisedIdInFiveCategoriesWithRewardsWorthHaving) {
  EXPECT_NO_THROW(app::GameModules{});
  const AchievementContent content = AchievementContent::Load(GROVEWARDEN_CONTENT_DIR);
  // Stops the test here when the list is short, because the sum below indexes the first five
  // goals.
  ASSERT_GE(content.achievements.size(), 30u);
  std::map<std::string, int> perCategory;
  long long seeds = 0;
  for (const game::Achievements& goal : content.achievements) {
    // A category seen for the first time starts at 0, so the map gains one key for each category
    // that has goals.
    ++perCategory[goal.contentID];
    seeds += goal.reward;
  }
  for (const char* category : {"Ritual", "Relic", "Gear", "PermanentGear", "Wave"})
    EXPECT_GE(perCategory[category], 1) << category;
  // Loading rejects a goal whose category is not listed, so equal counts mean that no listed
  // category is without goals.
  EXPECT_EQ(perCategory.size(), content.categories.size()) << "every category holds goals";
  // The first relic costs 100 seeds: the early rituals pay for it.
  int early = 0;
  // Takes the first five goals in file order, so reordering the achievements file can change this
  // sum.
  for (int p = 0; p < 5; ++p) early += content.achievements[static_cast<std::size_t>(p)].reward;
  EXPECT_GE(early, 100);
  EXPECT_GE(seeds, 50000) << "all goals together pay for many relic levels";
}

// An achievements file of two goals, which each case breaks in one place.
class AchievementFiles : public ::testing::Test {
 protected:
  AchievementFiles() {
    const std::filesystem::path content(GROVEWARDEN_CONTENT_DIR);
    std::filesystem::create_directories(folder.path() / "achievements");
    std::filesystem::create_directories(folder.path() / "sprites");
    // Both goals name this picture, and loading fails when a goal's image does not exist, so a
    // real file is copied under that name.
    std::filesystem::copy_file(content / "sprites" / "achievements" / "ritual.png",
                               folder.path() / "sprites" / "goal.png");
    const json goal = {{"ID", "first"},
                       {"contentID", "Ritual"},
                       {"reward", 10},
                       {"image", "sprites/goal.png"},
                       {"description", "Do the first thing."}};
    // The extra braces round the single category make the value a list of one object. Both goals
    // are copies of `goal` until the next statement gives the second its own ID.
    file = {{"categories", {{{"contentID", "Ritual"}, {"label", "Rituals"}}}},
            {"achievements", {goal, goal}}};
    file["achievements"][1]["ID"] = "second";
  }

  AchievementContent Load() {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // file is read back. Opening it replaces the previous content, so each call loads `file` as it
    // is now.
    std::ofstream(folder.path() / "achievements" / "achievements.json") << file.dump();
    return AchievementContent::Load(folder.path());
  }
  // The message of the ContentError that loading throws, or "" when it loads.
  std::string LoadError() {
    // Only ContentError becomes a message; an exception of another type leaves this method and
    // fails the test.
    try {
      Load();
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }

  testing_support::TempFolder folder;
  json file;
};

TEST_F(AchievementFiles, AWellFormedFileLoadsInListOrder) {
  const AchievementContent content = Load();
  ASSERT_EQ(content.achievements.size(), 2u);
  EXPECT_EQ(content.achievements[1].ID, "second");
  EXPECT_EQ(content.achievements[1].image, "sprites/goal.png");
  EXPECT_FALSE(content.achievements[0].completed);
}

// Each case changes one copy of the file in memory, loads it and puts the original back, so the
// faults do not add up. Entry numbers in the messages count from 0: achievements[1] is the second
// goal.
TEST_F(AchievementFiles, BrokenEntriesAreNamedWithFileEntryAndField) {
  struct Case {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"unknown category", [](json& f) { f["achievements"][1]["contentID"] = "Shop"; },
       "achievements[1].contentID: names no category of the file: Shop"},
      {"no reward", [](json& f) { f["achievements"][0]["reward"] = 0; }, "achievements[0].reward"},
      {"missing picture", [](json& f) { f["achievements"][0]["image"] = "sprites/none.png"; },
       "achievements[0].image"},
      {"empty id", [](json& f) { f["achievements"][1]["ID"] = ""; }, "achievements[1].ID"},
      {"repeated category",
       [](json& f) {
         // Appended behind the existing Ritual, so the error names the repetition, categories[1],
         // and not the first entry.
         f["categories"].push_back({{"contentID", "Ritual"}, {"label", "Again"}});
       },
       "categories[1].contentID: repeats the category Ritual"},
      {"no opening category",
       [](json& f) {
         // The goals move to Relic along with the category. Otherwise they would name a category
         // that is not listed, and the file would have a second fault.
         f["categories"][0]["contentID"] = "Relic";
         f["achievements"][0]["contentID"] = f["achievements"][1]["contentID"] = "Relic";
       },
       "categories: must hold the category Ritual"},
      {"empty category",
       [](json& f) {
         f["categories"].push_back({{"contentID", "Wave"}, {"label", "Waves"}});
       },
       "the category Wave holds no achievement"},
  };
  for (const Case& c : cases) {
    json original = file;
    c.breakIt(file);
    const std::string error = LoadError();
    // Both fragments are looked for in the message, so a load that goes through fails the case
    // too: its error is the empty string.
    EXPECT_NE(error.find("content/achievements/achievements.json: "), std::string::npos) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    file = original;
  }
}

TEST_F(AchievementFiles, ARaisedIdOfNoGoalIsAnErrorAtItsSourceAndAnUnraisedGoalIsReported) {
  // Called for the file it writes; the module below reads that file from the folder itself.
  Load();
  game::AchievementsModule module;
  module.LoadContent(folder.path());
  try {
    // The first id names a goal and passes; the second names none, so the message must begin with
    // the second source.
    module.CheckAchievementSources({{"first", "content/x.json: ids[0]"},
                                    {"thrid", "content/rituals/rituals.json: achievementID[2]"}});
    FAIL() << "an unknown id loaded";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(),
                 "content/rituals/rituals.json: achievementID[2]: names no achievement of "
                 "content/achievements/achievements.json: thrid");
  }

  // With only "first" raised, the other goal remains. It is listed by ID and position, and the
  // failed check above must leave no trace in the list.
  module.CheckAchievementSources({{"first", "content/x.json: ids[0]"}});
  EXPECT_EQ(module.unraised(), (std::vector<std::string>{"second (achievements[1])"}));
  testing_support::TestEngine test;
  module.OnLaunch(test.engine());
  // An assertion, since back() on an empty list is undefined.
  ASSERT_FALSE(test.engine().log().Entries().empty());
  const engine::LogEntry& entry = test.engine().log().Entries().back();
  EXPECT_EQ(entry.level, engine::LogLevel::Warning);
  EXPECT_NE(entry.message.find("second (achievements[1])"), std::string::npos) << entry.message;
}

}  // namespace

namespace {

// The whole authored content, with one ritual's unlock id misspelt.
TEST(AchievementIdsAcrossModules, ARitualUnlockIdThatNamesNoGoalStopsTheGameFromLoading) {
  // Works on a full copy, so the misspelling never touches the authored content and the rest of it
  // still loads as usual.
  testing_support::TempFolder folder;
  std::filesystem::copy(GROVEWARDEN_CONTENT_DIR, folder.path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path rituals = folder.path() / "rituals" / "rituals.json";
  json file = json::parse(std::ifstream(rituals));
  // Index 3 is the fourth entry, and the expected message repeats that index as achievementID[3].
  file["achievementID"][3] = "ritualUnlockedThree";
  std::ofstream(rituals) << file.dump();
  try {
    app::GameModules modules(folder.path());
    FAIL() << "the game loaded";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(),
                 "content/rituals/rituals.json: achievementID[3]: names no achievement of "
                 "content/achievements/achievements.json: ritualUnlockedThree");
  }
}

}  // namespace
