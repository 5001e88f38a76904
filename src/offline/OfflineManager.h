#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AdService.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"
#include "rituals/RitualDisplay.h"

namespace game {

// What the grove earned while the game was closed: the souls of the rituals
// that run by themselves, by whole periods of their relic-shortened time,
// and the hero's march through the waves at the rate the save kept. Works
// once per launch, when a save has been loaded: pays at once and shows the
// window, whose ad pays the same souls again.
class OfflineManager : public engine::ComponentOf<OfflineManager>, public engine::AdListener {
 public:
  static constexpr std::string_view kTypeName = "OfflineManager";
  // The preference key of the moment of the last save or quit.
  static constexpr const char* kOfflineProgressKey = "offlineProgress";
  // From this level on a ritual earns while the game is closed.
  static constexpr int kOfflineRitualLevel = 10;
  // What the player is told when the reward break for the extra souls ends
  // without them.
  static constexpr const char* kBreakSkippedMessage =
      "The reward break was closed early:\nno extra souls this time.";
  static constexpr const char* kBreakFailedMessage =
      "The reward break did not finish:\nno extra souls this time.";
  // The manager that woke last and lives; null when there is none.
  static OfflineManager* instance;

  std::string mySurfacingId = "offlineReward";  // the window's ad placement
  std::vector<RitualDisplay*> unlockedRituals;  // gathered at start-up; not owned
  int minTimeAway = 60;                         // seconds of absence that must be exceeded
  int maxTimeAway = 120;                        // hours at which the absence is capped
  engine::LargeNumber soulsCollected;
  // Before start-up: the march rate in waves per minute, from the save;
  // after it: the waves marched.
  int offlineWaveMarch = 0;
  engine::GameObject* offlineWindow = nullptr;  // a PopupWindow
  engine::Text* offlineTimeText = nullptr;
  engine::Text* offlineMarchText = nullptr;
  engine::Text* soulsGainText = nullptr;
  engine::Text* soulsGainDoubleText = nullptr;
  engine::GameObject* ritualsParent = nullptr;  // its children are the ritual rows
  engine::GameObject* watchAdButton = nullptr;
  // The message window it shares with the other ads (the AdManager's),
  // taken at start-up when none is set; either may stay null.
  engine::GameObject* errorWindow = nullptr;
  engine::Text* errorText = nullptr;  // the message of errorWindow

  // After a save has been loaded: listens to the ad service and shares the
  // ads' message window (the AdManager hides this window for an ad); with more than
  // minTimeAway seconds since "offlineProgress" and a ritual at level 10 or
  // more, pays the souls, moves the stage and shows the window. No stored
  // moment, a short or negative absence, or no such ritual: nothing happens.
  void StartOfflineManager();
  // Now minus "offlineProgress" on the local clock, at most maxTimeAway
  // hours; zero without a readable stored moment.
  engine::TimeSpan TotalTimeAway() const;
  // Over unlockedRituals: whole runs of period ritualTime / (1 +
  // ritualTimeReductionDecrease) in `timeAway`, each paying the row's income
  // times 1 + soulIncrease.
  engine::LargeNumber CalculateSouls(engine::TimeSpan timeAway) const;
  // The waves marched in `timeAway` at offlineWaveMarch waves a minute, no
  // further than the highest stage reached; stored in offlineWaveMarch and
  // added to the battle's stage.
  int CalculateOfflineWaveMarch(engine::TimeSpan timeAway);
  // Writes the window's texts, shows it and pays `souls`.
  void DisplayWindow(const engine::LargeNumber& souls, engine::TimeSpan timeAway);
  // The watch button: shows the ad when it is ready, else tells the player
  // that the reward stays paid. Closes the window either way.
  void AdButtonClicked();
  // The window is showing.
  bool shown() const;

  // For the window's own placement: a finished ad pays soulsCollected again;
  // every result is told in errorWindow, and the time scale returns to the
  // game speed.
  void OnAdFinished(const std::string& placement, engine::AdResult result) override;

  void Awake() override;
  // Writes "offlineProgress", so that the absence counts from now.
  void OnApplicationQuit() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void ShowMessage(const std::string& text);

  bool listening_ = false;
};

}  // namespace game
