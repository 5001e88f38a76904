#include "rituals/RitualProgressBar.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Engine.h"

namespace game {

void RitualProgressBar::BeginUpgrade(RitualDisplay& row) {
  ritual = &row;
  timeToUpgrade = std::max(1, row.currentRitualTime);
  currentDuration = static_cast<float>(timeToUpgrade);
  isUpgrading = true;
}

void RitualProgressBar::SetTextFormat() {
  // The last frame of a run takes it below zero; nothing is left then.
  const float left = std::ceil(std::max(currentDuration, 0.0f));
  // Whole seconds, the same for most of a second; NaN is never equal, so
  // the first span and any of a broken duration are always made.
  if (!(left == spanSeconds_)) {
    spanSeconds_ = left;
    span_ = engine::TimeSpan::FromSeconds(left);
  }
  timeSpan = span_;
  if (ritual == nullptr) return;
  shownSpan_.Show(ritual->ritualTime, timeSpan, [this] { return timeSpan.FormatMinutesSeconds(); });
}

void RitualProgressBar::ResetData() {
  if (ritual == nullptr || ritual->ritual == nullptr) return;
  // The base time, not reduced by relics; the ritual manager writes the
  // reduced one when it resets the row.
  timeToUpgrade = ritual->ritual->ritualTime;
  currentDuration = static_cast<float>(timeToUpgrade);
  ShowFull();
  isUpgrading = false;
  SetTextFormat();
}

void RitualProgressBar::Awake() {
  slider = gameObject().GetComponent<engine::Slider>();
  reseed_ = GameEvents::performReseedEvent.Subscribe([this] { ResetData(); });
}

void RitualProgressBar::Update() {
  if (!isUpgrading || ritual == nullptr) return;
  float remaining = currentDuration / static_cast<float>(timeToUpgrade);
  if (slider != nullptr) {
    slider->SetValue(remaining);
    remaining = slider->value();  // a negative fraction reads as the bar's bottom
  }
  // Game time over the game speed: the frame's real time.
  const float gameSpeed = GameManager::instance != nullptr ? GameManager::instance->gameSpeed : 1;
  const float dt = engine().time().deltaTime();
  currentDuration -= gameSpeed > 0 ? dt / gameSpeed : engine().time().unscaledDeltaTime();
  SetTextFormat();
  // Judged on the fraction the frame began with: a run ends one frame after
  // its countdown reaches zero.
  if (remaining <= 0) Complete();
}

void RitualProgressBar::Complete() {
  RitualDisplay& row = *ritual;
  isUpgrading = false;
  ShowFull();
  currentDuration = static_cast<float>(timeToUpgrade);
  SetTextFormat();
  // Paid at completion, so a level bought during the run counts for it.
  GameEvents::upgradeComplete.Raise(row.currentIncomeAmount);
  if (row.currentRitualLevel >= kAutoRunLevel) BeginUpgrade(row);
}

void RitualProgressBar::ShowFull() {
  if (slider != nullptr) slider->SetValue(slider->maxValue);
}

void RitualProgressBar::OnDestroy() {
  reseed_.Reset();
}

void RitualProgressBar::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(slider);
  map.Remap(ritual);
}

}  // namespace game
