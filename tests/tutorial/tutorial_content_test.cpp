/*
 * Checks the authored tutorial content from two sides. The shipped folder must load with the
 * expected steps and sentences, and a copy with one mistake in it must be refused by a message
 * that leads to the mistake. Both go through TutorialContent::Load, which reports a refusal by
 * throwing ContentError. The mistakes are written into a temporary copy, so the shipped files are
 * only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/GameModules.h"
#include "core/ContentNode.h"
#include "support/TestEngine.h"
#include "tutorial/TutorialContent.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = app::GameModules::DefaultContentFolder();

TEST(TutorialContent, EveryStepHasTheSentencesItsStepsReadAndAWindowOnTheScreen) {
  const game::TutorialContent content = game::TutorialContent::Load(kContent);
  ASSERT_EQ(content.steps.size(), 7u);
  // Steps carry the numbers 2 to 8 but the lists count from 0: step 2 reads kSentenceCounts[0] and
  // step 8 reads kSentenceCounts[6].
  for (int number = 2; number <= 8; ++number) {
    const game::TutorialContent::Step& step = content.StepNumber(number);
    EXPECT_EQ(step.name, "tutorialStep" + std::to_string(number));
    EXPECT_EQ(static_cast<int>(step.sentences.size()),
              game::TutorialContent::kSentenceCounts[number - 2]);
    // size() counts bytes, so a character outside ASCII takes more than one of the 200.
    for (const std::string& sentence : step.sentences) EXPECT_LT(sentence.size(), 200u) << sentence;
  }
  EXPECT_FALSE(content.portalOpening.loop);
  EXPECT_TRUE(content.tapMarker.loop);
}

TEST(TutorialContent, BrokenEntriesAreReportedWithTheFileTheEntryAndWhatIsWrong) {
  // The whole authored content, whose tutorial file each case changes: the
  // tutorial checks what it names against the battle and the items too.
  const testing_support::TempFolder folder;
  fs::copy(kContent, folder.path(), fs::copy_options::recursive);
  const fs::path file = folder.path() / "tutorial" / "tutorial.json";
  // Kept in memory because the file it came from is overwritten by each case.
  const json authored = json::parse(std::ifstream(file));
  struct Case {
    std::function<void(json&)> edit;
    // A part of the message is enough, as it is searched for inside what(); the first case also
    // pins the path of the file.
    std::string message;
  };
  const Case cases[] = {
      {[](json& j) { j["steps"][1]["sentences"].erase(1); },
       "content/tutorial/tutorial.json: steps[1].sentences: must hold 2 sentences"},
      {[](json& j) { j["steps"][2]["name"] = "tutorialStep9"; },
       "steps[2].name: must be tutorialStep4 here"},
      {[](json& j) { j["steps"].erase(6); }, "steps: must hold the seven steps"},
      {[](json& j) {
         // Sideways it fits, 20 + 500 = 520, but 800 + 220 = 1020 runs past the bottom at 960.
         j["steps"][0]["window"] = {20, 800, 500, 220};
       },
       "steps[0].window: lies outside the 540 x 960 screen"},
      {[](json& j) {
         j["steps"][0]["window"] = {20, 800};
       },
       "steps[0].window: must hold four"},
      {[](json& j) { j["tutorialEnemy"] = "dragon"; },
       "tutorialEnemy: names no enemy kind of content/battle/enemies.json: dragon"},
      {[](json& j) { j["tutorialEquipment"] = "EmberWandOfNothing"; },
       "tutorialEquipment: names no equipment of the item database"},
      {[](json& j) { j["tutorialEquipment"] = "defaultRightHand"; },
       "tutorialEquipment: defaultRightHand is not TIER_ONE"},
      {[](json& j) { j["tutorialRelics"][1] = "RootsplitterAxe"; },
       "tutorialRelics[1]: names no relic of the item database: RootsplitterAxe"},
      {[](json& j) { j["stepSevenRelics"][1] = j["stepSevenRelics"][0]; },
       "stepSevenRelics[1]: KeyOfRoots is listed twice"},
      {[](json& j) { j["gravestone"]["sound"] = "audio/none.wav"; }, "gravestone.sound"},
      {[](json& j) { j["arrows"].erase("left"); }, "arrows"},
      {[](json& j) { j["portal"]["opening"]["frames"] = json::array(); }, "portal.opening.frames"},
      {[](json& j) { j["steps"][0]["markers"].erase("soulArrow"); },
       "steps[0].markers: has no entry for soulArrow"},
      {[](json& j) {
         j["steps"][0]["markers"]["seedTap"] = {{"size", 64}};
       },
       "steps[0].markers.seedTap: is no marker of tutorialStep2"},
      {[](json& j) { j["steps"][4]["markers"]["equipmentArrow"]["anchor"] = {1}; },
       "steps[4].markers.equipmentArrow.anchor: must hold two numbers"},
      {[](json& j) { j["waveGoal"]["format"] = "Wave {0}"; },
       "waveGoal.format: must hold {0}, the wave, and {1}, the wave waited for"},
      {[](json& j) {
         // Here the width is at fault: 530 + 240 = 770, beyond 540.
         j["waveGoal"]["frame"] = {530, 112, 240, 30};
       },
       "waveGoal.frame: lies outside the 540 x 960 screen"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one case's mistake is not still there in the next.
    json changed = authored;
    c.edit(changed);
    // The stream is a temporary: it is closed, and its text written out, at the end of this
    // statement, before Load opens the file.
    std::ofstream(file) << changed.dump(2);
    try {
      game::TutorialContent::Load(folder.path());
      // Reached only if Load did not throw. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted; expected: " << c.message;
    } catch (const game::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
