#pragma once

#include <string_view>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "rituals/RitualDisplay.h"
#include "rituals/RitualProgressBar.h"

namespace game {

// Sits on a ritual row's start button, linked to the row and its bar.
class BeginRitualButtonHandler : public engine::ComponentOf<BeginRitualButtonHandler> {
 public:
  static constexpr std::string_view kTypeName = "BeginRitualButtonHandler";

  RitualProgressBar* progressBar = nullptr;
  RitualDisplay* ritual = nullptr;

  // Begins a run when none is under way and the ritual is unlocked;
  // otherwise does nothing.
  void AttemptUpgradeProgress();
  // A ritual at level 10 or more begins a full run, whether or not one is
  // under way; the save manager asks so for every ritual it restores at
  // such a level.
  void AutoUpgrade();

  // Listens for GameEvents::autoUpgradeEvent.
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  Subscription autoUpgrade_;
};

}  // namespace game
