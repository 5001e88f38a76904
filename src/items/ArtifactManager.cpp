/*
 * Keeps the list of worn relics and mirrors it into the rows of the relics panel. Equip and
 * Unequip raise artifactChanged, on which ArtifactStats adds or removes the relics' contributions,
 * then change the list, hand a relic taken off to the inventory and redraw. The redraw prints
 * multipliers read from those same stats, so the event has to come first. Rows are gathered in
 * Awake; until then a redraw finds none to write.
 */
#include "items/ArtifactManager.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "core/GameEvents.h"
#include "core/Notations.h"
#include "core/SharedInstance.h"
#include "items/ArtifactStats.h"
#include "items/Inventory.h"

namespace game {
namespace {

// The platform's general number format: up to seven significant digits.
std::string General(float value) {
  char text[32];
  // Seven digits hide the noise of single precision: 1.1f widens to 1.10000002... yet prints as
  // "1.1".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

ArtifactManager* ArtifactManager::instance = nullptr;

ArtifactManager* ArtifactManager::Instance() {
  return instance;
}

void ArtifactManager::StartArtifactManager() {}

void ArtifactManager::Equip(std::shared_ptr<Artifact> newArtifact,
                            std::shared_ptr<Artifact> oldArtifact) {
  if (newArtifact == nullptr) return;
  GameEvents::artifactChanged.Raise(newArtifact.get(), oldArtifact.get());
  if (oldArtifact != nullptr) {
    // Later entries move up and the new relic goes last, so the rows shift: replacing A in [A, B,
    // C] by D gives [B, C, D].
    std::erase(currentArtifacts, oldArtifact);
    if (Inventory* inventory = Inventory::Instance()) inventory->Add(oldArtifact);
  }
  currentArtifacts.push_back(std::move(newArtifact));
  UpdateArtifactUI();
}

void ArtifactManager::Unequip(const std::shared_ptr<Artifact>& artifact) {
  const auto found = std::find(currentArtifacts.begin(), currentArtifacts.end(), artifact);
  // Taking off what is not on would remove contributions it never made.
  if (artifact == nullptr || found == currentArtifacts.end()) return;
  // `found` is used again after this event, so a listener must not change currentArtifacts.
  GameEvents::artifactChanged.Raise(nullptr, artifact.get());
  // `artifact` may refer to the very list entry erased next; this copy keeps the relic for the
  // inventory.
  const std::shared_ptr<Artifact> kept = artifact;
  currentArtifacts.erase(found);
  if (Inventory* inventory = Inventory::Instance()) inventory->Add(kept);
  UpdateArtifactUI();
}

void ArtifactManager::UpdateArtifactUI() {
  for (std::size_t i = 0; i < artifactDisplays.size(); ++i) {
    ArtifactDisplay* row = artifactDisplays[i];
    if (row == nullptr) continue;
    if (i >= currentArtifacts.size() || currentArtifacts[i] == nullptr) {
      // A row left over from a relic taken off must not keep selling its levels.
      if (row->artifact != nullptr) row->ShowEmptySlot();
      continue;
    }
    const std::shared_ptr<Artifact>& a = currentArtifacts[i];
    row->artifact = a;
    // A relic restored into a row beyond the first few must be reachable.
    if (!row->gameObject().activeSelf()) row->gameObject().SetActive(true);
    if (row->artifactLevel != nullptr)
      row->artifactLevel->text = "Lv." + Notations::Notation(a->level);
    if (row->artifactName != nullptr) row->artifactName->text = a->name;
    if (row->artifactDescription != nullptr)
      row->artifactDescription->text =
          a->description + ": <color=#FF7F50>" + General(GetStatNumber(*a)) + "x</color>";
    if (row->upgradeCost != nullptr) row->upgradeCost->text = Notations::Notation(a->upgradeCost);
    if (row->image != nullptr) row->image->sprite = a->icon;
  }
}

float ArtifactManager::GetStatNumber(const Artifact& art) const {
  const ArtifactStats* stats = ArtifactStats::Instance();
  // The order decides which field speaks for a relic that has several. Without an ArtifactStats
  // the stats are null and the multiplier is 1.
  const std::pair<float, const Stat*> order[] = {
      {art.soulGain, stats ? &stats->soulIncrease : nullptr},
      {art.ingotGain, stats ? &stats->ingotIncrease : nullptr},
      {art.ritualOpenCost, stats ? &stats->ritualUnlockCostDecrease : nullptr},
      {art.ritualUpgradeCost, stats ? &stats->ritualUpgradeCostDecrease : nullptr},
      {art.equipmentUpgradeIngotCost, stats ? &stats->equipmentUpgradeIngotCostDecrease : nullptr},
      {art.equipmentUpgradeSoulCost, stats ? &stats->equipmentUpgradeSoulCostDecrease : nullptr},
      {art.ritualTimeReduction, stats ? &stats->ritualTimeReductionDecrease : nullptr},
      {art.tierUpgradeCost, stats ? &stats->tierUpgradeCostDecrease : nullptr}};
  // The stat sums every equipped relic that feeds it, so two relics with the same field show the
  // same number. A lone soulGain of 0.1 at level 0 contributes 0.1 and reads 1.1.
  for (const auto& [field, stat] : order)
    if (field != 0) return 1.0f + (stat != nullptr ? stat->GetFloatValue() : 0.0f);
  return 0;
}

int ArtifactManager::SlotsAt(int stageNumber) {
  const int s = stageNumber;
  // The bounds are exclusive: stage 5000 still gives 3 slots, 5001 gives 4.
  if (s > 20000) return 7;
  if (s > 15000) return 6;
  if (s > 10000) return 5;
  if (s > 5000) return 4;
  return kFirstSlots;
}

void ArtifactManager::GetMaxArtifacts(int stageNumber) {
  maxArtifacts = std::max(maxArtifacts, SlotsAt(stageNumber));
  // maxArtifacts is a public field, so kRows separately keeps the index inside the array.
  for (int i = 0; i < kRows && i < maxArtifacts; ++i)
    if (artifactDisplays[i] != nullptr) artifactDisplays[i]->gameObject().SetActive(true);
}

void ArtifactManager::Awake() {
  // The newest wins: a scene that replaces another wakes before the old one goes.
  SharedInstance<ArtifactManager>::Claim(instance, *this);
  notation_ = GameEvents::notationChanged.Subscribe([this] { UpdateArtifactUI(); });
  artifactDisplays.fill(nullptr);
  // Without a parent the manager still holds the shared place and its list; the rows stay null,
  // which the loops skip.
  if (artifactDisplayParent == nullptr) return;
  std::size_t next = 0;
  for (const auto& child : artifactDisplayParent->children()) {
    if (next == artifactDisplays.size()) break;
    if (auto* row = child->GetComponent<ArtifactDisplay>()) artifactDisplays[next++] = row;
  }
}

void ArtifactManager::OnDestroy() {
  // The subscribed lambda holds `this`, so it must not outlast the manager.
  notation_.Reset();
  SharedInstance<ArtifactManager>::Release(instance, *this);
}

void ArtifactManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(artifactDisplayParent);
  for (ArtifactDisplay*& row : artifactDisplays) map.Remap(row);
}

}  // namespace game
