#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "items/Artifact.h"
#include "items/ArtifactDisplay.h"
#include "items/Equipment.h"
#include "items/EquipmentDisplay.h"
#include "items/HeroStats.h"
#include "items/ItemSlot.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// The comparison window, through which gear and relics are swapped in from
// the inventory. Opened for an equipment row it lists the inventory's gear
// for that row's slot; a tapped item is highlighted and shows how each of
// the hero's five stats would change if it replaced the worn one. Opened for
// a relic row it lists every relic of the inventory; a tapped relic shows
// its description and is equipped in exchange for the row's relic. The
// list grows with each opening until DestroyItemSlots empties it.
class EquipmentItemPopupWindow : public engine::ComponentOf<EquipmentItemPopupWindow> {
 public:
  static constexpr std::string_view kTypeName = "EquipmentItemPopupWindow";

  engine::GameObject* equipmentParent = nullptr;  // holds the listed item slots
  // Copied once per listed item; carries an ItemSlot and a Button. Not owned:
  // templates outlive the scene.
  const engine::GameObject* itemSlot = nullptr;
  HeroStats playerStats;
  // The worn item of the row the window was last opened for.
  std::shared_ptr<Equipment> currentEquipment;
  engine::Button* equipButton = nullptr;  // shown once an item is selected
  engine::Text* equipmentName = nullptr;
  engine::Text* equipmentSlot = nullptr;
  engine::Text* hpText = nullptr;
  engine::Text* phyDmgText = nullptr;
  engine::Text* phyResText = nullptr;
  engine::Text* magDmgText = nullptr;
  engine::Text* magResText = nullptr;
  engine::Text* description = nullptr;
  // Shown while the list is empty; may be null.
  engine::GameObject* emptyHint = nullptr;

  // Lists, after what is listed already, the inventory's plain equipment of
  // the row's slot, in inventory order. A row without an item lists nothing.
  void DisplayEquipmentUI(const EquipmentDisplay& equipmentDisplay);
  // Lists, after what is listed already, every relic of the inventory, each
  // to be equipped in exchange for the row's relic (none for an empty row).
  void DisplayArtifactUI(const ArtifactDisplay& artifactDisplay);
  // Highlights `slot` alone among the listed ones and shows the Equip button.
  void SelectEquipment(ItemSlot& slot);
  // Shows `selectedEquipment`'s name, slot and the five stat changes, and
  // binds the Equip button to it alone.
  void CompareEquipment(const std::shared_ptr<Equipment>& selectedEquipment);
  // How the hero's `stat` would change: ((V + selected) - current) - V in
  // large-number arithmetic, V the stat's total, so that a change too small
  // to move the total reads 0.
  static engine::LargeNumber GetFinalStatChange(const engine::LargeNumber& selectedFlatMod,
                                                const engine::LargeNumber& currentFlatMod,
                                                const Stat* stat);
  // White for 0, green with a plus sign above 0, red below.
  static std::string GetColorString(const engine::LargeNumber& stat);
  // Shows `newArtifact`'s name and description and binds the Equip button to put it
  // on in exchange for `oldArtifact`; a null relic only unbinds the button.
  void ShowArtifactDescription(const std::shared_ptr<Artifact>& newArtifact,
                               const std::shared_ptr<Artifact>& oldArtifact);
  // Puts `equipment` on (the worn one goes to the inventory, or is dropped
  // if it is starting gear), empties the list and closes the window.
  void EquipItem(const std::shared_ptr<Equipment>& equipment);
  // Puts `newArtifact` on in exchange for `oldArtifact` (which may be null),
  // empties the list and closes the window.
  void EquipItem(const std::shared_ptr<Artifact>& newArtifact,
                 const std::shared_ptr<Artifact>& oldArtifact);
  // Removes every child of `parent`, then ClearCompareText.
  void DestroyItemSlots(engine::GameObject& parent);
  // Empties the name, slot, stat and description texts and hides the Equip
  // button.
  void ClearCompareText();
  // Takes `artifact` off into the inventory, if it is worn.
  void UnequipAndAddToInventory(const std::shared_ptr<Artifact>& artifact);
  // The listed slots in list order, those being removed left out.
  std::vector<ItemSlot*> ListedSlots() const;

  // The texts start empty and the Equip button hidden.
  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // A copy of the template at the end of the list, showing `item`, or null.
  ItemSlot* AddSlot(const std::shared_ptr<Item>& item);
  // Names the slots itemSlot0, itemSlot1, ... and lays them out in rows.
  void LayOutSlots();
  void Close();
};

}  // namespace game
