#pragma once

#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "statistics/StatisticsFigures.h"

namespace game {

// Keeps the player's figures for the run under way and for all time,
// counting from the hub's events what the other subsystems announce; a
// reseed begins a new run and keeps the all-time figures. The save gives
// both back at the start of the game scene.
class StatisticsManager : public engine::ComponentOf<StatisticsManager> {
 public:
  static constexpr std::string_view kTypeName = "StatisticsManager";
  // The manager that woke last and lives; null when there is none.
  static StatisticsManager* instance;

  StatisticsFigures run;
  StatisticsFigures allTime;

  // Subscribes before any Start: the save's start-up step pays the offline
  // earnings, and on a reseed the new run must begin before the battle
  // (which hears the reseed from its Start on) loads the run's first stage.
  void Awake() override;
  // Counts the frame's real time as time played.
  void Update() override;
  void OnDestroy() override;

 private:
  template <class Change>
  void Both(Change change) {
    change(run);
    change(allTime);
  }
  void BeginNewRun();

  std::vector<Subscription> subscriptions_;
};

}  // namespace game
