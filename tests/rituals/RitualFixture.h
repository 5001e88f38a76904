#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactStats.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "rituals/RitualContent.h"
#include "rituals/RitualDisplay.h"
#include "rituals/RitualManager.h"
#include "rituals/RitualPanel.h"
#include "rituals/RitualProgressBar.h"
#include "support/TestEngine.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace engine {
// Amounts read as the game writes them in failure messages.
inline void PrintTo(const LargeNumber& number, std::ostream* out) {
  *out << number.ToString();
}
}  // namespace engine

namespace testing_support {

// Rituals of one shape for tests: level prices from `cost`, income 4 a
// run plus 2 a level, unlocked for 25, running for `seconds`.
inline game::Ritual TestRitual(const std::string& name, int seconds, double cost = 10) {
  game::Ritual ritual;
  ritual.ritualName = name;
  ritual.ritualCost = cost;
  ritual.ritualIncomeIncrease = 2;
  ritual.incomeAmount = 4;
  ritual.unlockCost = 25;
  ritual.ritualTime = seconds;
  ritual.image = "sprites/rituals/" + name + ".png";
  return ritual;
}

// The rituals panel as the game builds it, over a bare scene that holds
// just what the rituals read: the balances, the sound switch and the relic
// stats. Unlock achievements are recorded.
class RitualFixture : public ::testing::Test {
 protected:
  // Rituals of 90, 0, 60 and 4 seconds, unless a test builds its own.
  RitualFixture()
      : RitualFixture({TestRitual("vigil", 90), TestRitual("spark", 0), TestRitual("hymn", 60),
                       TestRitual("chime", 4)}) {}

  explicit RitualFixture(std::vector<game::Ritual> rituals) {
    content.rituals = std::move(rituals);
    for (std::size_t i = 0; i < content.rituals.size() && i < 20; ++i)
      content.achievementID.push_back("unlocked" + std::to_string(i));
    content.amounts = {1, 10, 100};
    content.unlockSound = "audio/unlock.wav";
    content.upgradeSound = "audio/upgrade.wav";

    engine::Scene& scene = test.scene();
    gm = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    settings = &scene.CreateObject("Settings").AddComponent<game::Settings>();
    stats = &scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    engine::GameObject& panel = game::ui::Canvas(scene, "ritualsPanel");
    strip = &game::ui::Canvas(scene, "ritualsButtonsPanel");
    engine::GameObject& rows = game::BuildRitualRows(panel, content);
    game::BuildRitualAmountButtons(*strip, content.amounts);
    engine::GameObject& holder = scene.CreateObject("RitualManager");
    holder.SetActive(false);
    manager = &holder.AddComponent<game::RitualManager>();
    manager->ritualDisplayParent = &rows;
    manager->amountButtonsPanel = strip;
    holder.SetActive(true);
    manager->StartUpgradeManager();
    achievements = game::GameEvents::achievementCompleteEvent.Subscribe(
        [this](const std::string& id) { raised.push_back(id); });
    test.Frames(1, 0.25f);  // the rows start
  }

  engine::LargeNumber& souls() { return gm->playerInfo.souls; }
  game::RitualDisplay& row(int index) { return *manager->ritualDisplays.at(index); }
  engine::GameObject& part(int index, const std::string& path) {
    engine::GameObject* found = row(index).gameObject().FindPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  game::RitualProgressBar& bar(int index) {
    return *part(index, "progressBar").GetComponent<game::RitualProgressBar>();
  }
  // A tap on one of the row's objects, delivered in a frame of `seconds`.
  void Tap(int index, const std::string& path, float seconds = 0.25f) {
    test.engine().Tap(part(index, path));
    test.Frames(1, seconds);
  }
  void Unlock(int index) {
    souls() = souls() + row(index).currentUnlockCost;
    Tap(index, "unlockButton");
  }
  void ChooseAmount(int amount) {
    test.engine().Tap(*strip->FindChild("ritualAmountx" + std::to_string(amount)));
    test.Frames(1, 0.25f);
  }

  // Before the engine: the rows point into it until they go.
  game::RitualContent content;
  TestEngine test;
  game::GameManager* gm = nullptr;
  game::Settings* settings = nullptr;
  game::ArtifactStats* stats = nullptr;
  engine::GameObject* strip = nullptr;
  game::RitualManager* manager = nullptr;
  std::vector<std::string> raised;
  game::Subscription achievements;
};

}  // namespace testing_support
