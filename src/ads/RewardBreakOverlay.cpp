#include "ads/RewardBreakOverlay.h"

#include <algorithm>
#include <cmath>

#include "ads/RewardBreak.h"
#include "platform/Engine.h"

namespace game {
namespace {

// Frame times add up with a little rounding: a countdown this close to a
// whole second has reached it.
constexpr float kRounding = 1e-4f;

}  // namespace

RewardBreak* RewardBreakOverlay::Service() const {
  return dynamic_cast<RewardBreak*>(&engine().ads());
}

void RewardBreakOverlay::Close() {
  RewardBreak* service = Service();
  Hide();
  if (service != nullptr) service->Finish(engine::AdResult::Skipped);
}

void RewardBreakOverlay::Update() {
  RewardBreak* service = Service();
  if (service == nullptr) return;
  if (!open_) {
    if (service->showing()) Open();
    return;
  }
  if (!service->showing()) {
    Hide();  // the break was ended elsewhere
    return;
  }
  // The frame that opened the break began before it: its time is not the break's.
  const long frame = engine().time().frameCount();
  if (frame == openedFrame_) return;
  if (service->scripted()) {
    Hide();
    service->Finish(service->scriptedResult());
    return;
  }
  remaining -= engine().time().unscaledDeltaTime();
  WriteCountdown();
  if (remaining > kRounding) return;
  Hide();
  service->Finish(engine::AdResult::Finished);
}

void RewardBreakOverlay::Open() {
  open_ = true;
  openedFrame_ = engine().time().frameCount();
  remaining = kBreakSeconds;
  WriteCountdown();
  if (overlay != nullptr) overlay->SetActive(true);
}

void RewardBreakOverlay::Hide() {
  open_ = false;
  if (overlay != nullptr) overlay->SetActive(false);
}

void RewardBreakOverlay::WriteCountdown() {
  if (countdownText == nullptr) return;
  countdownText->text =
      std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining - kRounding))));
}

void RewardBreakOverlay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(overlay);
  map.Remap(countdownText);
}

}  // namespace game
