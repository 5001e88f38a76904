/*
 * Keeps the gift's timetable in nextRefreshTime: Awake derives it from the stored moment of the
 * last gift, Update compares it with the local clock, and OnAdFinished pays and moves it on. Only
 * the start of a wait is stored, never its end, so a changed cooldownTime also applies to a wait
 * already begun.
 */
#include "ads/SeedButtonAd.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/StoredMoment.h"

namespace game {

engine::TimeSpan SeedButtonAd::Cooldown() const {
  // The field counts minutes: the default 15 gives 15 * 60 = 900 seconds.
  return engine::TimeSpan::FromSeconds(static_cast<double>(cooldownTime) * 60.0);
}

void SeedButtonAd::SeedRewardButtonClicked() {
  if (seedRewardWindow != nullptr) seedRewardWindow->SetActive(true);
}

void SeedButtonAd::ShowSeedRewardAd() {
  engine::AdService& ads = engine().ads();
  if (ads.IsReady(mySurfacingId)) ads.Show(mySurfacingId);
}

void SeedButtonAd::OnAdFinished(const std::string& placement, engine::AdResult) {
  if (placement != mySurfacingId) return;
  const engine::DateTime now = engine().clock().LocalNow();
  nextRefreshTime = now + Cooldown();
  lastRefreshTime = now;
  // Written before the manager is looked up, so the cooldown restarts even in a scene with no
  // manager to pay.
  engine().preferences().SetString(kRewardKey, engine::StoredMoment::Write(now, engine().clock()));
  if (GameManager* manager = GameManager::instance) {
    manager->playerInfo.seeds = manager->playerInfo.seeds + kSeeds;
    GameEvents::seedsEarned.Raise(engine::LargeNumber(kSeeds));
  }
}

void SeedButtonAd::Awake() {
  engine().ads().AddListener(*this);
  listening_ = true;
  const engine::DateTime now = engine().clock().LocalNow();
  // Set before the preference is read, so both a missing key and an unreadable value leave a full
  // cooldown from now. Nothing is stored here: until a first gift, each wake starts the wait
  // again.
  nextRefreshTime = now + Cooldown();
  engine::PreferenceStore& preferences = engine().preferences();
  if (!preferences.HasKey(kRewardKey)) return;
  const std::string text = preferences.GetString(kRewardKey);
  if (const auto moment = engine::StoredMoment::Read(text, engine().clock())) {
    lastRefreshTime = *moment;
    nextRefreshTime = lastRefreshTime + Cooldown();
  } else {
    engine().log().Warning(std::string("the preference ") + kRewardKey + " holds '" + text +
                           "', which is no stored moment; the seed gift waits 15 minutes from now");
  }
}

void SeedButtonAd::Update() {
  currentTime = engine().clock().LocalNow();
  const bool shown = currentTime >= nextRefreshTime && engine().preferences().HasKey(kTutorialKey);
  if (seedRewardObject != nullptr && seedRewardObject->activeSelf() != shown)
    seedRewardObject->SetActive(shown);
}

void SeedButtonAd::OnDestroy() {
  // An object destroyed before it woke never registered, so it has nothing to remove.
  if (listening_) engine().ads().RemoveListener(*this);
  listening_ = false;
}

void SeedButtonAd::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(seedRewardWindow);
  map.Remap(seedRewardObject);
}

}  // namespace game
