/*
 * Offers two ways into BeginUpgrade: the button's attempt needs an idle bar and an unlocked
 * ritual, while the auto-upgrade event looks at the level alone.
 */
#include "rituals/BeginRitualButtonHandler.h"

#include "core/GameEvents.h"

namespace game {

void BeginRitualButtonHandler::AttemptUpgradeProgress() {
  if (progressBar == nullptr || ritual == nullptr) return;
  if (!progressBar->isUpgrading && ritual->isUnlocked) progressBar->BeginUpgrade(*ritual);
}

void BeginRitualButtonHandler::AutoUpgrade() {
  if (progressBar == nullptr || ritual == nullptr) return;
  if (ritual->currentRitualLevel >= RitualProgressBar::kAutoRunLevel)
    progressBar->BeginUpgrade(*ritual);
}

void BeginRitualButtonHandler::Awake() {
  // The callback holds this object, so OnDestroy has to drop the subscription.
  autoUpgrade_ = GameEvents::autoUpgradeEvent.Subscribe([this] { AutoUpgrade(); });
}

void BeginRitualButtonHandler::OnDestroy() {
  autoUpgrade_.Reset();
}

void BeginRitualButtonHandler::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(progressBar);
  map.Remap(ritual);
}

}  // namespace game
