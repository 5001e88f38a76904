#pragma once

#include <limits>
#include <string_view>

#include "core/GameEvent.h"
#include "core/ShownText.h"
#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "platform/TimeSpan.h"
#include "rituals/RitualDisplay.h"

namespace game {

// The run timer of one ritual row, on the row's bar. A run counts its
// ritual's run time down in real time, so game-speed boosts do not shorten
// it; when it is over, the row's income at that moment is paid through
// GameEvents::upgradeComplete, and a ritual at level 10 or more begins its
// next run in the same frame. The bar shows the fraction left: full at the
// start and between runs, empty at the end.
class RitualProgressBar : public engine::ComponentOf<RitualProgressBar> {
 public:
  static constexpr std::string_view kTypeName = "RitualProgressBar";
  // From this level on a completed run begins the next.
  static constexpr int kAutoRunLevel = 10;

  engine::Slider* slider = nullptr;  // the bar on this object, taken on waking
  RitualDisplay* ritual = nullptr;   // the row of the current or last run; null before the first
  int timeToUpgrade = 0;             // whole seconds of the current run, at least 1 once begun
  float currentDuration = 0;         // real seconds left of the current run
  engine::TimeSpan timeSpan;         // what is left, as last written
  bool isUpgrading = false;

  // Begins a run of the row's current run time (at least a second); a run
  // under way starts again from its full length.
  void BeginUpgrade(RitualDisplay& row);
  // Writes what is left of the run, rounded up to a whole second, as
  // "mm:ss" (hours not shown) into the row's time text.
  void SetTextFormat();
  // The reseed: a bar that has run shows its ritual's base run time, full
  // and idle. A bar that never ran is left alone.
  void ResetData();

  // Takes the bar and listens for the reseed.
  void Awake() override;
  // Counts a run down and completes it in the first frame that begins with
  // nothing left.
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void Complete();
  void ShowFull();

  Subscription reseed_;
  // The countdown changes once a second; formatting it each frame was a
  // cost of every frame.
  ShownText<engine::TimeSpan> shownSpan_;
  // The span of the whole seconds left as last made: rounding seconds to
  // ticks every frame was a good part of the countdown's cost.
  float spanSeconds_ = std::numeric_limits<float>::quiet_NaN();
  engine::TimeSpan span_;
};

}  // namespace game
