/*
 * Keeps two sets of figures in step by applying each announced gain to both through Both. The sets
 * part only at a reseed, when the run's is replaced by a blank one and the all-time one lives on.
 * Events bring in the gains, while time played is added by Update.
 */
#include "statistics/StatisticsManager.h"

#include <algorithm>
#include <string>

#include "core/GameEvents.h"
#include "core/SharedInstance.h"
#include "platform/Engine.h"

namespace game {

using engine::LargeNumber;

StatisticsManager* StatisticsManager::instance = nullptr;

void StatisticsManager::Awake() {
  SharedInstance<StatisticsManager>::Claim(instance, *this);
  subscriptions_.push_back(GameEvents::soulsEarned.Subscribe(
      [this](const LargeNumber& souls) { Both([&](auto& f) { f.soulsEarned += souls; }); }));
  subscriptions_.push_back(
      GameEvents::soulCollected.Subscribe([this] { Both([](auto& f) { f.kills += 1; }); }));
  subscriptions_.push_back(GameEvents::stageLoaded.Subscribe([this](int stage) {
    // Holds the maximum: after stage 12, loading stage 3 leaves 12. Following a reseed the run's
    // climbs again from 0.
    Both([stage](auto& f) { f.highestStage = std::max(f.highestStage, stage); });
  }));
  subscriptions_.push_back(GameEvents::ingotsEarned.Subscribe(
      [this](const LargeNumber& ingots) { Both([&](auto& f) { f.ingotsEarned += ingots; }); }));
  subscriptions_.push_back(GameEvents::seedsEarned.Subscribe(
      [this](const LargeNumber& seeds) { Both([&](auto& f) { f.seedsEarned += seeds; }); }));
  subscriptions_.push_back(GameEvents::achievementCollected.Subscribe(
      [this](const std::string&) { Both([](auto& f) { f.achievementsCollected += 1; }); }));
  subscriptions_.push_back(GameEvents::offlineEarningsGranted.Subscribe(
      [this](double seconds, const LargeNumber& souls) {
        // Fills just the two away figures; the soulsEarned total is raised by its own event above,
        // not here.
        Both([&](auto& f) {
          f.timeAway += seconds;
          f.soulsEarnedAway += souls;
        });
      }));
  subscriptions_.push_back(GameEvents::performReseedEvent.Subscribe([this] { BeginNewRun(); }));
}

void StatisticsManager::BeginNewRun() {
  // Goes to allTime directly instead of through Both, as the run's set is about to be wiped.
  allTime.reseeds += 1;
  // The reseed that ends a run is counted for all time only: a run's own
  // count of reseeds therefore stays 0.
  run = StatisticsFigures{};
}

void StatisticsManager::Update() {
  // Unscaled, so a second at double game speed still adds one second.
  const double seconds = engine().time().unscaledDeltaTime();
  Both([seconds](auto& f) { f.timePlayed += seconds; });
}

void StatisticsManager::OnDestroy() {
  // The handlers capture `this`, so they go before the shared instance is given up.
  subscriptions_.clear();
  SharedInstance<StatisticsManager>::Release(instance, *this);
}

}  // namespace game
