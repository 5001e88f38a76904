/*
 * Checks that switching the number notation in the settings rewrites the amounts on screen within
 * one frame, in both directions. The fixture launches a game and feeds it script lines one at a
 * time; the JSON those lines print is the test's view of the screen. A dump gives the tree of
 * objects, the active text paths are gathered from it, and each is printed to get its words.
 * Regular expressions then pick out the amounts still in the wrong form.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// A game driven through the runner, as a script would drive it.
class NotationChoice : public ::testing::Test {
 protected:
  NotationChoice()
      : clock(*engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
              engine::TimeSpan::Zero()),
        session({folder.path(), 7, 2}, clock,
                [] { return std::make_unique<engine::RecordingAudio>(); }),
        runner(session, clock, out, errors) {
    // Lines go straight to Execute rather than through a whole script, and commands need a running
    // game, so the launch comes first.
    session.Launch();
  }

  // Stops at the first refused line. The assertion leaves only this helper, so the calling test
  // goes on.
  void Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::string error;
      ASSERT_TRUE(runner.Execute(line, error)) << line << ": " << error;
    }
  }
  json Output(const std::string& line) {
    // Drops what earlier lines printed: json::parse accepts a single document, so leftovers would
    // make it throw.
    out.str("");
    Run({line});
    return json::parse(out.str());
  }

  // Every text shown now, by its path, as `print` reads it.
  std::vector<std::pair<std::string, std::string>> ShownTexts() {
    std::vector<std::string> paths;
    const json tree = Output("dump");
    for (const json& root : tree["roots"]) Collect(root, "", paths);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& path : paths) {
      // The path is quoted so that a name with a space in it stays one word of the command.
      const json object = Output("print \"" + path + "\"");
      if (object["active"] == true && object["text"].is_string())
        texts.emplace_back(path, object["text"]);
    }
    return texts;
  }

  static void Collect(const json& node, const std::string& above, std::vector<std::string>& paths) {
    const std::string path = above.empty() ? node["name"].get<std::string>()
                                           : above + "/" + node["name"].get<std::string>();
    // An inactive object hides its whole subtree, so nothing below it is collected.
    if (node["active"] != true) return;
    for (const json& component : node["components"])
      if (component == "Text") paths.push_back(path);
    if (node.contains("children"))
      for (const json& child : node["children"]) Collect(child, path, paths);
  }

  // The texts of `texts` that hold an amount written as `form` matches.
  static std::vector<std::string> Matching(
      const std::vector<std::pair<std::string, std::string>>& texts, const std::regex& form) {
    // Searches inside the text, so an amount within a longer sentence counts too; the path is kept
    // to name the culprit in the failure message.
    std::vector<std::string> found;
    for (const auto& [path, text] : texts)
      if (std::regex_search(text, form)) found.push_back(path + " \"" + text + "\"");
    return found;
  }

  // The order of declaration matters: session is built from folder and clock, and runner holds on
  // to session, clock and both streams, so it comes last and is destroyed first.
  testing_support::TempFolder folder;
  engine::FakeClock clock;
  app::GameSession session;
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner;
};

std::string Lines(const std::vector<std::string>& found) {
  std::string all;
  for (const std::string& line : found) all += "  " + line + "\n";
  return all;
}

TEST_F(NotationChoice, EveryAmountOnScreenFollowsTheChoiceAtOnce) {
  // "12.34a": a mantissa with two decimals and a letter that is no exponent.
  const std::regex letters("[0-9]\\.[0-9]{2}[A-Za-z](?![0-9])");
  // "1.23e4": an exponent, which letters use only from 10^45 on.
  const std::regex exponent("[0-9]\\.[0-9]{2}e[0-9]+");
  // Balances this large are needed for amounts long enough to be shortened to a mantissa and a
  // suffix.
  Run({"finishTutorial", "frame 0.1", "give souls 1.5e16", "give ingots 2.5e7", "give seeds 3.5e7",
       "frames 2 0.1"});
  for (const char* tab : {"ritualsTab", "equipmentTab", "relicsTab", "shopTab"})
    Run({std::string("tap ") + tab, "frame 0.02"});
  // Without this check the next one could pass simply because no amount was on screen.
  ASSERT_FALSE(Matching(ShownTexts(), letters).empty()) << "amounts to rewrite are on screen";

  Run({"tap settingsButton", "frame 0.02", "tap notationScientific", "frame 0.02"});
  const auto scientific = ShownTexts();
  EXPECT_TRUE(Matching(scientific, letters).empty())
      << "still in letters after choosing scientific:\n"
      << Lines(Matching(scientific, letters));

  Run({"tap notationLetters", "frame 0.02"});
  const auto back = ShownTexts();
  EXPECT_TRUE(Matching(back, exponent).empty())
      << "still with an exponent after choosing letters:\n"
      << Lines(Matching(back, exponent));
}

}  // namespace
