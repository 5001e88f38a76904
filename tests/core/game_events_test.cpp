/*
 * Exercises the static event hub: a callback is subscribed to an event, Raise calls the listeners
 * in the order they subscribed, and the returned Subscription keeps its listener alive until it
 * ends. The events are shared by the whole process, so the fixture empties them after each of its
 * tests. Besides plain delivery, the cases change the list of listeners while a raise is running
 * and end subscriptions in different ways. The last test checks that one Reset empties the whole
 * hub.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameEvents.h"

namespace {

using game::GameEvents;
using game::Subscription;

class GameEventsTest : public ::testing::Test {
 protected:
  // The events outlive a test, while the callbacks capture its locals by reference; a listener
  // left behind would touch dead variables at a later raise.
  void TearDown() override { GameEvents::Reset(); }
};

TEST_F(GameEventsTest, ListenersRunInSubscriptionOrderWithThePayload) {
  std::vector<std::string> heard;
  Subscription a = GameEvents::achievementCompleteEvent.Subscribe(
      [&](const std::string& id) { heard.push_back("a:" + id); });
  Subscription b = GameEvents::achievementCompleteEvent.Subscribe(
      [&](const std::string& id) { heard.push_back("b:" + id); });
  GameEvents::achievementCompleteEvent.Raise("wave10");
  EXPECT_EQ(heard, (std::vector<std::string>{"a:wave10", "b:wave10"}));
}

TEST_F(GameEventsTest, AListenerMayUnsubscribeItselfDuringARaise) {
  int first = 0;
  int second = 0;
  // The callback needs a handle to its own subscription, which exists only after Subscribe
  // returns; the optional is captured by reference first and filled afterwards.
  std::optional<Subscription> once;
  once = GameEvents::artifactChanged.Subscribe([&](game::Artifact*, game::Artifact*) {
    ++first;
    // Removes the running listener from the list that Raise is working through. The next listener
    // must be neither skipped nor called twice, so two raises leave first at 1 and second at 2.
    once.reset();
  });
  Subscription always =
      GameEvents::artifactChanged.Subscribe([&](game::Artifact*, game::Artifact*) { ++second; });
  GameEvents::artifactChanged.Raise(nullptr, nullptr);
  GameEvents::artifactChanged.Raise(nullptr, nullptr);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(GameEvents::artifactChanged.listenerCount(), 1u);
}

TEST_F(GameEventsTest, AListenerAddedDuringARaiseHearsTheNextOne) {
  int late = 0;
  std::vector<Subscription> subscriptions;
  // With room for four, the push_back inside the callback does not reallocate, so the first
  // Subscription stays where it is while its listener runs.
  subscriptions.reserve(4);
  subscriptions.push_back(GameEvents::soulCollected.Subscribe([&] {
    // The size is 1 at the first raise only, so the second raise adds no further listener and late
    // ends at 1.
    if (subscriptions.size() == 1)
      subscriptions.push_back(GameEvents::soulCollected.Subscribe([&] { ++late; }));
  }));
  GameEvents::soulCollected.Raise();
  EXPECT_EQ(late, 0);
  GameEvents::soulCollected.Raise();
  EXPECT_EQ(late, 1);
}

TEST_F(GameEventsTest, EndingASubscriptionOrCopyingItLeavesNoListener) {
  int heard = 0;
  {
    // Both objects end with this block, before the raise, so a count of 0 shows that neither the
    // original nor the copy left a listener.
    Subscription scoped = GameEvents::enemyKilled.Subscribe([&] { ++heard; });
    Subscription copy = scoped;  // a copy is not subscribed
    EXPECT_FALSE(copy.active());
  }
  GameEvents::enemyKilled.Raise();
  EXPECT_EQ(heard, 0);
  // This handle outlives its listener: the hub drops the callback first, and the handle is ended
  // after that.
  Subscription kept = GameEvents::enemyKilled.Subscribe([&] { ++heard; });
  GameEvents::Reset();
  GameEvents::enemyKilled.Raise();
  EXPECT_EQ(heard, 0);
  kept.Reset();  // harmless after the hub dropped it
}

}  // namespace

namespace {

// Every event of the hub enrols itself, so the reset reaches all twenty.
TEST(GameEventsHub, ResetDropsTheListenersOfEveryEvent) {
  using game::GameEvents;
  using game::Subscription;
  // When this number changes, the list of subscriptions and the sum below must change with it, or
  // the new event is not covered.
  EXPECT_EQ(GameEvents::EventCount(), 20u);
  // Keeps the handles alive past the Reset. If they ended earlier, the counts would be 0 without
  // the hub having done anything.
  std::vector<Subscription> subscriptions;
  subscriptions.push_back(GameEvents::upgradeComplete.Subscribe([](const auto&) {}));
  subscriptions.push_back(GameEvents::soulCollected.Subscribe([] {}));
  subscriptions.push_back(GameEvents::enemyKilled.Subscribe([] {}));
  subscriptions.push_back(GameEvents::equipmentChanged.Subscribe([](auto*, auto*) {}));
  subscriptions.push_back(GameEvents::newEquipmentAcquired.Subscribe([](auto*) {}));
  subscriptions.push_back(GameEvents::artifactChanged.Subscribe([](auto*, auto*) {}));
  subscriptions.push_back(GameEvents::artifactUpgraded.Subscribe([] {}));
  subscriptions.push_back(GameEvents::loadEquipmentEvent.Subscribe([](auto*) {}));
  subscriptions.push_back(GameEvents::canReseedEvent.Subscribe([] {}));
  subscriptions.push_back(GameEvents::performReseedEvent.Subscribe([] {}));
  subscriptions.push_back(GameEvents::autoUpgradeEvent.Subscribe([] {}));
  subscriptions.push_back(GameEvents::changeTreeImageEvent.Subscribe([](int) {}));
  subscriptions.push_back(GameEvents::achievementCompleteEvent.Subscribe([](const auto&) {}));
  subscriptions.push_back(GameEvents::notationChanged.Subscribe([] {}));
  subscriptions.push_back(GameEvents::soulsEarned.Subscribe([](const auto&) {}));
  subscriptions.push_back(GameEvents::ingotsEarned.Subscribe([](const auto&) {}));
  subscriptions.push_back(GameEvents::seedsEarned.Subscribe([](const auto&) {}));
  subscriptions.push_back(GameEvents::achievementCollected.Subscribe([](const auto&) {}));
  subscriptions.push_back(GameEvents::offlineEarningsGranted.Subscribe([](double, const auto&) {}));
  subscriptions.push_back(GameEvents::stageLoaded.Subscribe([](int) {}));
  GameEvents::Reset();
  // No count can be negative, so a sum of 0 means that each event is empty. A failure does not
  // tell which event kept its listener.
  EXPECT_EQ(
      GameEvents::upgradeComplete.listenerCount() + GameEvents::soulCollected.listenerCount() +
          GameEvents::enemyKilled.listenerCount() + GameEvents::equipmentChanged.listenerCount() +
          GameEvents::newEquipmentAcquired.listenerCount() +
          GameEvents::artifactChanged.listenerCount() +
          GameEvents::artifactUpgraded.listenerCount() +
          GameEvents::loadEquipmentEvent.listenerCount() +
          GameEvents::canReseedEvent.listenerCount() +
          GameEvents::performReseedEvent.listenerCount() +
          GameEvents::autoUpgradeEvent.listenerCount() +
          GameEvents::changeTreeImageEvent.listenerCount() +
          GameEvents::achievementCompleteEvent.listenerCount() +
          GameEvents::notationChanged.listenerCount() + GameEvents::soulsEarned.listenerCount() +
          GameEvents::ingotsEarned.listenerCount() + GameEvents::seedsEarned.listenerCount() +
          GameEvents::achievementCollected.listenerCount() +
          GameEvents::offlineEarningsGranted.listenerCount() +
          GameEvents::stageLoaded.listenerCount(),
      0u);
}

}  // namespace
