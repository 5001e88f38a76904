/*
 * Measures how long the game was closed and pays for it in up to two steps. OnApplicationQuit
 * stores the moment; on the next launch StartOfflineManager takes the difference, gathers the
 * rituals that qualify, works out souls and march, and has DisplayWindow pay them. AdButtonClicked
 * may then start an ad, whose end arrives in OnAdFinished and pays soulsCollected once more. The
 * save must have filled offlineWaveMarch with the march rate before StartOfflineManager runs,
 * since the result replaces it there.
 */
#include "offline/OfflineManager.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "battle/BattleManager.h"
#include "core/Durations.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "core/SharedInstance.h"
#include "items/ArtifactStats.h"
#include "platform/Engine.h"
#include "platform/StoredMoment.h"
#include "ui/PopupWindow.h"

namespace game {
namespace {

using engine::LargeNumber;
using engine::TimeSpan;

// A null field is skipped, so the manager also works with only some of its texts wired.
void Write(engine::Text* field, std::string text) {
  if (field != nullptr) field->text = std::move(text);
}

// Goes through the PopupWindow where the object has one and otherwise just switches the object on
// or off.
void Open(engine::GameObject* window, bool open) {
  if (window == nullptr) return;
  if (auto* popup = window->GetComponent<PopupWindow>()) {
    open ? popup->DisplayPopupWindow() : popup->ClosePopupWindow();
  } else {
    window->SetActive(open);
  }
}

// Gives 0 while there is no ArtifactStats, which turns the callers' factor of 1 + value into a
// neutral 1.
float StatValue(Stat ArtifactStats::*stat) {
  const ArtifactStats* stats = ArtifactStats::Instance();
  return stats != nullptr ? (stats->*stat).GetFloatValue() : 0.0f;
}

std::string Yellow(const LargeNumber& souls) {
  return "<color=yellow>" + Notations::Notation(souls) + "</color>";
}

// What the reward break adds, as its button promises it and as the message
// after it says it was given: the same words for the same souls.
std::string ExtraSouls(const LargeNumber& souls) {
  return "<color=yellow>+" + Notations::Notation(souls) + "</color> more souls";
}

}  // namespace

OfflineManager* OfflineManager::instance = nullptr;

void OfflineManager::StartOfflineManager() {
  // The flag keeps a second call from registering twice, and tells OnDestroy whether there is
  // anything to unregister.
  if (!listening_) {
    engine().ads().AddListener(*this);
    listening_ = true;
  }
  if (AdManager* ads = AdManager::Instance(engine())) {
    // A window set beforehand is kept. The text is taken only together with its window, so that
    // messages are not written into one window while another opens.
    if (errorWindow == nullptr) {
      errorWindow = ads->errorWindow;
      errorText = ads->errorText;
    }
    ads->offlineWindow = offlineWindow;
  }
  // Emptied before the early returns, so that no rows remain from an earlier call.
  unlockedRituals.clear();
  if (!engine().preferences().HasKey(kOfflineProgressKey)) return;
  // An unreadable moment comes back as zero and is turned away below like a short absence. The
  // limit itself pays nothing: at 60, it takes more than 60 seconds.
  const TimeSpan timeAway = TotalTimeAway();
  // A clock set back gives a negative absence, which also pays nothing.
  if (timeAway.TotalSeconds() <= minTimeAway) return;
  if (ritualsParent != nullptr)
    for (const auto& child : ritualsParent->children())
      if (auto* row = child->GetComponent<RitualDisplay>())
        if (row->isUnlocked && row->currentRitualLevel >= kOfflineRitualLevel)
          unlockedRituals.push_back(row);
  // Ends the march too: without a qualifying ritual the stage stays put and offlineWaveMarch keeps
  // its rate.
  if (unlockedRituals.empty()) return;
  // Kept in the member because the ad ends later and has to pay this same amount.
  soulsCollected = CalculateSouls(timeAway);
  offlineWaveMarch = CalculateOfflineWaveMarch(timeAway);
  DisplayWindow(soulsCollected, timeAway);
}

TimeSpan OfflineManager::TotalTimeAway() const {
  const std::string stored = engine().preferences().GetString(kOfflineProgressKey);
  const auto moment = engine::StoredMoment::Read(stored, engine().clock());
  if (!moment) {
    engine().log().Warning(std::string("preference ") + kOfflineProgressKey + ": '" + stored +
                           "' is not a stored moment; no time away is counted");
    return TimeSpan::Zero();
  }
  const TimeSpan away = engine().clock().LocalNow() - *moment;
  // With 120 hours as the most, 200 hours away count as 120. Only the upper end is cut here; a
  // negative absence goes back as it is.
  const TimeSpan most = TimeSpan::FromTicks(maxTimeAway * TimeSpan::kTicksPerHour);
  return away >= most ? most : away;
}

// Example: a ritualTime of 60 with a time stat of 0.5 gives a period of 60 / 1.5 = 40 seconds, so
// an hour away holds 90 runs; at an income of 10 and a soul stat of 0.25 they pay 90 * 10 * 1.25 =
// 1125. A run that was not completed pays nothing: 3599 seconds give 89.
LargeNumber OfflineManager::CalculateSouls(TimeSpan timeAway) const {
  const float timeFactor = 1.0f + StatValue(&ArtifactStats::ritualTimeReductionDecrease);
  const float soulFactor = 1.0f + StatValue(&ArtifactStats::soulIncrease);
  const float seconds = static_cast<float>(timeAway.TotalSeconds());
  LargeNumber souls = 0;
  for (const RitualDisplay* row : unlockedRituals) {
    if (row == nullptr || row->ritual == nullptr) continue;
    float period = static_cast<float>(row->ritual->ritualTime) / timeFactor;
    // A ritual of no time still runs a second at a time while the game is open.
    if (!(period > 0)) period = 1;
    const LargeNumber runs = std::floor(static_cast<double>(seconds / period));
    souls += runs * row->currentIncomeAmount * LargeNumber(soulFactor);
  }
  return souls;
}

// Reads offlineWaveMarch as a rate and overwrites it with the waves marched, so a second call
// without a fresh rate would take that result for a rate.
int OfflineManager::CalculateOfflineWaveMarch(TimeSpan timeAway) {
  BattleManager* battle = BattleManager::instance;
  if (battle == nullptr) {
    offlineWaveMarch = 0;
    return 0;
  }
  // Started minutes are dropped. The product is formed in long long, since a rate times the
  // minutes can exceed an int.
  const long long minutes = timeAway.Ticks() / TimeSpan::kTicksPerMinute;
  long long march = static_cast<long long>(offlineWaveMarch) * std::max(0LL, minutes);
  // Never past the highest stage, and never backwards, even for a stage
  // that is somehow past it.
  const long long room = static_cast<long long>(battle->highestStageReached) - battle->stageNumber;
  // Example: 2 waves a minute for 90 minutes make 180, but from stage 40 with 100 as the highest
  // only 60 are marched. The inner max keeps the upper bound from falling below 0, which
  // std::clamp requires.
  march = std::clamp(march, 0LL, std::max(0LL, room));
  offlineWaveMarch = static_cast<int>(march);
  battle->stageNumber += offlineWaveMarch;
  return offlineWaveMarch;
}

// Takes the march from the member, so it has to be calculated first. Without a GameManager the
// window still opens, but nothing is paid and no event is raised.
void OfflineManager::DisplayWindow(const LargeNumber& souls, TimeSpan timeAway) {
  Write(offlineTimeText, Durations::Text(timeAway.TotalSeconds()));
  Write(offlineMarchText, std::to_string(offlineWaveMarch));
  Write(soulsGainText, Yellow(souls));
  // The break pays the souls once more: the button says what it adds, not
  // the doubled total, which the message after it could not match.
  Write(soulsGainDoubleText, ExtraSouls(souls));
  Open(offlineWindow, true);
  // The base reward is paid now, whatever the player does with the window.
  if (GameManager* manager = GameManager::instance) {
    manager->playerInfo.souls = manager->playerInfo.souls + souls;
    GameEvents::soulsEarned.Raise(souls);
    GameEvents::offlineEarningsGranted.Raise(timeAway.TotalSeconds(), souls);
  }
}

void OfflineManager::AdButtonClicked() {
  engine::AdService& ads = engine().ads();
  if (ads.IsReady(mySurfacingId)) {
    ads.Show(mySurfacingId);
    Open(offlineWindow, false);
    return;
  }
  ShowMessage(AdManager::kNoAdsMessage);
  Open(offlineWindow, false);
  engine().log().Info("Rewarded video is not ready at the moment! Please try again later!");
}

bool OfflineManager::shown() const {
  return offlineWindow != nullptr && offlineWindow->activeInHierarchy();
}

void OfflineManager::OnAdFinished(const std::string& placement, engine::AdResult result) {
  // Results of other placements are left alone entirely: no message, no payment and no change of
  // the time scale.
  if (placement != mySurfacingId) return;
  switch (result) {
    case engine::AdResult::Failed:
      ShowMessage(kBreakFailedMessage);
      break;
    case engine::AdResult::Skipped:
      ShowMessage(kBreakSkippedMessage);
      break;
    case engine::AdResult::Finished:
      if (GameManager* manager = GameManager::instance) {
        manager->playerInfo.souls = manager->playerInfo.souls + soulsCollected;
        GameEvents::soulsEarned.Raise(soulsCollected);
        // Zero seconds, because DisplayWindow has already reported the absence; a listener adding
        // up the time would otherwise count it twice.
        GameEvents::offlineEarningsGranted.Raise(0, soulsCollected);
      }
      ShowMessage("You gained\n" + ExtraSouls(soulsCollected) + ".");
      break;
  }
  // The ad may have paused the game.
  if (const GameManager* manager = GameManager::instance)
    engine().time().SetTimeScale(manager->gameSpeed);
}

void OfflineManager::ShowMessage(const std::string& text) {
  Write(errorText, text);
  Open(errorWindow, true);
}

void OfflineManager::Awake() {
  SharedInstance<OfflineManager>::Claim(instance, *this);
}

void OfflineManager::OnApplicationQuit() {
  const engine::DateTime now = engine().clock().LocalNow();
  // Written in the form that TotalTimeAway reads back, with the same engine clock on both sides.
  engine().preferences().SetString(kOfflineProgressKey,
                                   engine::StoredMoment::Write(now, engine().clock()));
}

void OfflineManager::OnDestroy() {
  if (listening_) engine().ads().RemoveListener(*this);
  listening_ = false;
  SharedInstance<OfflineManager>::Release(instance, *this);
}

// A new pointer to a scene object needs its line here. unlockedRituals has none;
// StartOfflineManager gathers it anew.
void OfflineManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(offlineWindow);
  map.Remap(offlineTimeText);
  map.Remap(offlineMarchText);
  map.Remap(soulsGainText);
  map.Remap(soulsGainDoubleText);
  map.Remap(ritualsParent);
  map.Remap(watchAdButton);
  map.Remap(errorWindow);
  map.Remap(errorText);
}

}  // namespace game
