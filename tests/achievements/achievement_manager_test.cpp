/*
 * Drives the achievement manager from a raised id to a collected reward. Events mark goals
 * completed in the manager's own list, opening the window turns that list into rows for one
 * category, and collecting a row pays seeds into the game manager. The tests read the list, the
 * rows and the balance. Rows are a picture of the list at filling time, so the window has to be
 * filled again before a later completion shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/AchievementContent.h"
#include "achievements/AchievementDisplay.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementsWindow.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "support/TestEngine.h"

namespace {

using game::Achievements;
using game::GameEvents;

// The description holds id and reward, so two goals with the same id can be told apart: "Goal twin
// 10" and "Goal twin 20".
Achievements Goal(const std::string& id, const std::string& category, int reward) {
  Achievements goal;
  goal.ID = id;
  goal.contentID = category;
  goal.reward = reward;
  goal.image = "sprites/" + id + ".png";
  goal.description = "Goal " + id + " " + std::to_string(reward);
  return goal;
}

// The achievements window as the game builds it, with goals of two
// categories (two sharing the id "twin"), over a bare scene with the balances.
class AchievementWindow : public ::testing::Test {
 protected:
  AchievementWindow() {
    content.categories = {{"Ritual", "Rituals"}, {"Relic", "Relics"}};
    // The tests address goals by place: 0 and 1 are the twins, 2 is open, 3 is the one Relic goal
    // and 4 is late.
    content.achievements = {Goal("twin", "Ritual", 10), Goal("twin", "Ritual", 20),
                            Goal("open", "Ritual", 30), Goal("gem", "Relic", 40),
                            Goal("late", "Ritual", 50)};
    gm = &test.scene().CreateObject("GameManager").AddComponent<game::GameManager>();
    manager = &game::BuildAchievements(test.scene(), content, nullptr);
    test.Frames(1, 0.02f);
  }
  // Runs before the members are destroyed; `content` is declared after `test` and would otherwise
  // go while the engine still exists.
  ~AchievementWindow() override { test.Reset(); }

  const std::vector<Achievements>& list() const { return manager->achievementList; }
  bool Marker() const { return manager->notification->activeSelf(); }
  // The description of each listed row, top to bottom, once the rows started.
  std::vector<std::string> Rows() {
    test.Frames(1, 0.02f);
    std::vector<std::string> texts;
    for (const engine::GameObject* row : manager->ShownRows())
      texts.push_back(row->GetComponent<game::AchievementDisplay>()->description->text);
    return texts;
  }
  // Plays no frame, so a test calls Rows() first when the rows are new; at() throws if the index
  // is past the last row.
  game::AchievementDisplay& Row(std::size_t index) {
    return *manager->ShownRows().at(index)->GetComponent<game::AchievementDisplay>();
  }

  testing_support::TestEngine test;
  game::AchievementContent content;
  game::GameManager* gm = nullptr;
  game::AchievementManager* manager = nullptr;
};

TEST_F(AchievementWindow, AnIdCompletesTheFirstOpenGoalOfItsIdInListOrderAndLightsTheMarker) {
  EXPECT_FALSE(Marker());
  GameEvents::achievementCompleteEvent.Raise("twin");
  EXPECT_TRUE(list()[0].completed);
  EXPECT_FALSE(list()[1].completed) << "one raising completes one goal";
  EXPECT_TRUE(Marker());

  GameEvents::achievementCompleteEvent.Raise("twin");
  EXPECT_TRUE(list()[1].completed) << "the next raising completes the next of the id";
  // Both twins are completed now, so a third raising finds no open goal, like an id that no goal
  // has.
  GameEvents::achievementCompleteEvent.Raise("twin");
  GameEvents::achievementCompleteEvent.Raise("nobody raises this");
  int completed = 0;
  for (const Achievements& goal : list()) completed += goal.completed ? 1 : 0;
  EXPECT_EQ(completed, 2) << "ids of no open goal change nothing";
}

TEST_F(AchievementWindow,
       OpeningShowsTheRitualsCompletedFirstAndPutsOutTheMarkerEvenWithNothingToCollect) {
  manager->DisplayAchievementsWindow();
  EXPECT_TRUE(manager->achievementsWindow->activeSelf());
  EXPECT_FALSE(Marker());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Goal twin 10", "Goal twin 20", "Goal open 30",
                                              "Goal late 50"}));
  manager->achievementsWindow->SetActive(false);

  // The order of completion does not matter: goal 4 is completed before goal 0, yet the rows run
  // 0, 4, then the open 1 and 2.
  GameEvents::achievementCompleteEvent.Raise("late");
  GameEvents::achievementCompleteEvent.Raise("twin");
  ASSERT_TRUE(Marker());
  manager->DisplayAchievementsWindow();
  EXPECT_FALSE(Marker());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Goal twin 10", "Goal late 50", "Goal twin 20",
                                              "Goal open 30"}))
      << "completed ones first, each group in list order";
  EXPECT_TRUE(Row(1).collectButton->activeSelf());
  EXPECT_FALSE(Row(1).panel->activeSelf());
  EXPECT_FALSE(Row(2).collectButton->activeSelf());
  EXPECT_TRUE(Row(2).panel->activeSelf()) << "an open goal stays covered";
  EXPECT_EQ(Row(1).reward->text, "50");
  EXPECT_EQ(Row(1).image->sprite, "sprites/late.png");

  manager->DisplayAchievements("Relic");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Goal gem 40"}));
}

TEST_F(AchievementWindow, TheRowsShowTheGoalsAsTheyWereWhenTheWindowWasFilled) {
  manager->DisplayAchievementsWindow();
  ASSERT_EQ(Rows().size(), 4u);
  GameEvents::achievementCompleteEvent.Raise("open");
  test.Frames(2, 0.02f);
  // Row 2 belongs to the goal just completed but was filled while it was open, so its button stays
  // hidden.
  EXPECT_FALSE(Row(2).collectButton->activeSelf());
  EXPECT_TRUE(Marker()) << "a completion while the window is open lights the marker";
}

TEST_F(AchievementWindow, CollectingPaysTheSeedsOnceAndTheGoalIsNeverListedAgain) {
  GameEvents::achievementCompleteEvent.Raise("twin");
  GameEvents::achievementCompleteEvent.Raise("late");
  manager->DisplayAchievementsWindow();
  Rows();
  test.engine().Tap(*Row(0).collectButton);
  test.Frames(1, 0.02f);
  EXPECT_TRUE(list()[0].collected);
  EXPECT_EQ(gm->playerInfo.seeds.ToString(), "10");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Goal late 50", "Goal twin 20", "Goal open 30"}))
      << "the collected row goes and the rows below close up";
  // The row that was second has moved up to the top position, y = 0.
  EXPECT_FLOAT_EQ(
      manager->ShownRows()[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0);

  manager->DisplayAchievements("Ritual");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Goal late 50", "Goal twin 20", "Goal open 30"}));
  // Goal 0 is already completed and collected, so the same id now completes goal 1, which moves
  // ahead of goal 4 in the completed group.
  GameEvents::achievementCompleteEvent.Raise("twin");
  manager->DisplayAchievements("Ritual");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Goal twin 20", "Goal late 50", "Goal open 30"}));
  EXPECT_FALSE(list()[1].collected) << "the twin's collection was its own";
}

TEST_F(AchievementWindow, ARowWithAGroupMovesOnToTheNextGoalOfItsGroupAfterACollection) {
  GameEvents::achievementCompleteEvent.Raise("twin");
  GameEvents::achievementCompleteEvent.Raise("twin");
  manager->DisplayAchievementsWindow();
  Rows();
  game::AchievementDisplay& row = Row(0);
  auto& goals = manager->achievementList;
  // The group points into the manager's own vector, so these pointers hold as long as the list is
  // not resized. The row already shows the first of them.
  row.achievementGroup = {&goals[0], &goals[1], &goals[2]};

  // Pays goal 0's 10 seeds and steps to goal 1; the second call pays 20, which makes the 30
  // checked below.
  row.ReceiveRewards();
  EXPECT_EQ(row.currentAchievement, &goals[1]);
  EXPECT_TRUE(row.collectButton->activeSelf()) << "the next goal is completed";
  EXPECT_FALSE(row.panel->activeSelf());
  EXPECT_EQ(row.description->text, "Goal twin 20");
  row.ReceiveRewards();
  EXPECT_EQ(row.currentAchievement, &goals[2]);
  EXPECT_FALSE(row.collectButton->activeSelf()) << "the next goal is open";
  EXPECT_TRUE(row.panel->activeSelf());
  EXPECT_EQ(row.reward->text, "30");
  EXPECT_EQ(gm->playerInfo.seeds.ToString(), "30");
  // A row with another goal in its group stays, unlike the collected row without a group.
  EXPECT_TRUE(row.gameObject().activeSelf());
}

}  // namespace
