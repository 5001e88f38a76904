#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "items/Artifact.h"
#include "items/ArtifactDisplay.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// The equipped relics and the relic rows that show them: row i shows entry i
// of currentArtifacts. Relics carry over a reseed untouched.
class ArtifactManager : public engine::ComponentOf<ArtifactManager> {
 public:
  static constexpr std::string_view kTypeName = "ArtifactManager";
  static constexpr int kRows = 7;
  // The relic slots open from the start.
  static constexpr int kFirstSlots = 3;
  // The manager that woke last and lives; null when there is none.
  // Its storage: every other class goes through Instance().
  static ArtifactManager* instance;

  engine::GameObject* artifactDisplayParent = nullptr;  // the rows are its children
  std::array<ArtifactDisplay*, kRows> artifactDisplays{};
  std::vector<std::shared_ptr<Artifact>> currentArtifacts;
  int maxArtifacts = kFirstSlots;
  int artifactsOwned = 0;  // relics bought or restored; never lowered

  // The shared manager, or null while none is awake.
  static ArtifactManager* Instance();

  // Start-up hook for the save manager; there is nothing to start.
  void StartArtifactManager();
  // Puts `newArtifact` on, in exchange for `oldArtifact` (which goes to the
  // inventory) or, with no old relic, into the next free row. The new relic
  // always joins at the end. A null new relic does nothing.
  void Equip(std::shared_ptr<Artifact> newArtifact, std::shared_ptr<Artifact> oldArtifact);
  // Takes an equipped relic off into the inventory; one that is not equipped
  // is left alone.
  void Unequip(const std::shared_ptr<Artifact>& artifact);
  // Rewrites the rows of the equipped relics and empties the rest.
  void UpdateArtifactUI();
  // The whole game-wide multiplier, 1 + stat, of the relic's first non-zero
  // field; 0 for a relic that changes nothing.
  float GetStatNumber(const Artifact& art) const;
  // Raises maxArtifacts by the battle's stage number (4 past 5000 up to 7
  // past 20000), never lowers it, and shows the rows it allows.
  void GetMaxArtifacts(int stageNumber);
  // The relic slots that a stage opens: kFirstSlots, 4 past 5000 and so on
  // up to 7 past 20000.
  static int SlotsAt(int stageNumber);
  // The count of relics acquired, read by the shop and the tutorial.
  int ArtifactsOwned() const { return artifactsOwned; }

  // Becomes the shared manager and takes as rows the children of
  // artifactDisplayParent that carry an ArtifactDisplay, in child order; set
  // the parent before the object wakes. Rewrites the rows when the notation
  // changes.
  void Awake() override;
  // Gives up the shared place.
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  Subscription notation_;
};

}  // namespace game
