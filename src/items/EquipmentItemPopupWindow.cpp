/*
 * Lists inventory items that could replace a row's worn item, and equips the one chosen. A Display
 * call adds a slot per matching item; tapping a slot highlights it, shows the item's details and
 * binds the shared Equip button to it. Pressing Equip puts the item on, empties the list and
 * closes the popup. Gear is compared with currentEquipment, so DisplayEquipmentUI has to run
 * before CompareEquipment, while a relic's listeners carry the row's relic themselves.
 */
#include "items/EquipmentItemPopupWindow.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "core/Notations.h"
#include "items/ArtifactManager.h"
#include "items/Inventory.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/PopupWindow.h"

namespace game {
namespace {

constexpr float kSlotGap = 12;

void Write(engine::Text* field, std::string text) {
  if (field != nullptr) field->text = std::move(text);
}

// The added 1 lets unlevelled gear give its modifier once: a modifier of 10 with permaLevel 2 and
// tempLevel 3 gives 10 x 6 = 60. No item gives 0.
engine::LargeNumber Contribution(const Equipment* eq, engine::LargeNumber Equipment::*modifier) {
  if (eq == nullptr) return 0;
  return eq->*modifier * (eq->permaLevel + eq->tempLevel + 1);
}

// Snapshots of the inventory: choosing an item may change the list.
template <class T>
std::vector<std::shared_ptr<T>> InventoryItemsOf() {
  std::vector<std::shared_ptr<T>> found;
  const Inventory* inventory = Inventory::Instance();
  if (inventory == nullptr) return found;
  // The typeid test matches the exact class, so items of a class derived from T are left out, and
  // the cast is valid for whatever passes.
  for (const auto& item : inventory->items)
    if (item != nullptr && typeid(*item) == typeid(T))
      found.push_back(std::static_pointer_cast<T>(item));
  return found;
}

}  // namespace

void EquipmentItemPopupWindow::DisplayEquipmentUI(const EquipmentDisplay& equipmentDisplay) {
  // Stored before the null check, so an empty row also drops the item kept from the previous
  // opening.
  currentEquipment = equipmentDisplay.equipment;
  if (currentEquipment == nullptr) return;
  for (const auto& eq : InventoryItemsOf<Equipment>()) {
    if (eq->equipSlot != currentEquipment->equipSlot) continue;
    ItemSlot* slot = AddSlot(eq);
    // AddSlot fails for want of a parent, a template or its ItemSlot, which the next item would
    // lack too.
    if (slot == nullptr) break;
    if (auto* button = slot->gameObject().GetComponentInChildren<engine::Button>(true)) {
      button->AddListener([this, slot] { SelectEquipment(*slot); });
      // The listener shares ownership of the item, so the item stays alive even if the inventory
      // lets go of it.
      button->AddListener([this, eq] { CompareEquipment(eq); });
    }
  }
  LayOutSlots();
}

void EquipmentItemPopupWindow::DisplayArtifactUI(const ArtifactDisplay& artifactDisplay) {
  // Copied, so that Equip offers up the relic the row held at opening, even if the row changes
  // meanwhile.
  const std::shared_ptr<Artifact> rowRelic = artifactDisplay.artifact;
  for (const auto& relic : InventoryItemsOf<Artifact>()) {
    ItemSlot* slot = AddSlot(relic);
    if (slot == nullptr) break;
    if (auto* button = slot->gameObject().GetComponentInChildren<engine::Button>(true)) {
      button->AddListener([this, slot] { SelectEquipment(*slot); });
      button->AddListener([this, relic, rowRelic] { ShowArtifactDescription(relic, rowRelic); });
    }
  }
  LayOutSlots();
}

void EquipmentItemPopupWindow::SelectEquipment(ItemSlot& slot) {
  if (equipButton != nullptr) equipButton->gameObject().SetActive(true);
  // The chosen slot is normally in this list too, so its highlight must come on after the loop.
  for (ItemSlot* listed : ListedSlots())
    if (listed->selected != nullptr) listed->selected->SetEnabled(false);
  if (slot.selected != nullptr) slot.selected->SetEnabled(true);
}

void EquipmentItemPopupWindow::CompareEquipment(
    const std::shared_ptr<Equipment>& selectedEquipment) {
  if (selectedEquipment == nullptr) return;
  const Equipment& sel = *selectedEquipment;
  Write(equipmentName, sel.name);
  Write(equipmentSlot, sel.GetSlotName());
  if (equipButton != nullptr) {
    // The previous binding has to go first: after tapping one item and then another, a press would
    // otherwise equip both.
    equipButton->RemoveAllListeners();
    equipButton->AddListener([this, selectedEquipment] { EquipItem(selectedEquipment); });
  }
  struct Line {
    engine::Text* text;
    const char* label;
    engine::LargeNumber Equipment::*modifier;
    const Stat* stat;
  };
  const Line lines[] = {
      {hpText, "HP:", &Equipment::healthModifier, playerStats.health},
      {phyDmgText, "Phy Dmg:", &Equipment::physicalDamageModifier, playerStats.phyDmg},
      {phyResText, "Phy Res:", &Equipment::physicalResistModifier, playerStats.phyRes},
      {magDmgText, "Mag Dmg:", &Equipment::magicDamageModifier, playerStats.magDmg},
      {magResText, "Mag Res:", &Equipment::magicResistModifier, playerStats.magRes}};
  for (const Line& line : lines) {
    const engine::LargeNumber change =
        GetFinalStatChange(Contribution(&sel, line.modifier),
                           Contribution(currentEquipment.get(), line.modifier), line.stat);
    Write(line.text, line.label + GetColorString(change));
  }
}

engine::LargeNumber EquipmentItemPopupWindow::GetFinalStatChange(
    const engine::LargeNumber& selectedFlatMod, const engine::LargeNumber& currentFlatMod,
    const Stat* stat) {
  // With a total of 100, 30 selected and 20 worn, the steps are 130, 110 and a change of 10.
  // Without a stat the total is 0, which leaves the plain difference.
  const engine::LargeNumber total = stat != nullptr ? stat->GetValue() : engine::LargeNumber(0);
  return ((total + selectedFlatMod) - currentFlatMod) - total;
}

std::string EquipmentItemPopupWindow::GetColorString(const engine::LargeNumber& stat) {
  const std::string value = Notations::Notation(stat);
  if (stat == 0) return "<color=white>" + value + "</color>";
  if (stat > 0) return "<color=green>+" + value + "</color>";
  return "<color=red>" + value + "</color>";
}

void EquipmentItemPopupWindow::ShowArtifactDescription(
    const std::shared_ptr<Artifact>& newArtifact, const std::shared_ptr<Artifact>& oldArtifact) {
  // Unbound before the null check, so that a null relic cannot leave the button equipping the one
  // tapped earlier.
  if (equipButton != nullptr) equipButton->RemoveAllListeners();
  if (newArtifact == nullptr) return;
  if (equipButton != nullptr)
    equipButton->AddListener(
        [this, newArtifact, oldArtifact] { EquipItem(newArtifact, oldArtifact); });
  // The list shows only pictures: the name says which relic the picture is.
  Write(equipmentName, newArtifact->name);
  Write(description, newArtifact->description);
}

void EquipmentItemPopupWindow::EquipItem(const std::shared_ptr<Equipment>& equipment) {
  if (equipment == nullptr) return;
  equipment->Use();
  if (equipmentParent != nullptr) DestroyItemSlots(*equipmentParent);
  // The parameter may refer to the copy held by a listener removed here, so it is not read after
  // this point.
  if (equipButton != nullptr) equipButton->RemoveAllListeners();
  Close();
}

void EquipmentItemPopupWindow::EquipItem(const std::shared_ptr<Artifact>& newArtifact,
                                         const std::shared_ptr<Artifact>& oldArtifact) {
  if (newArtifact == nullptr) return;
  newArtifact->Use();
  if (ArtifactManager* relics = ArtifactManager::Instance())
    relics->Equip(newArtifact, oldArtifact);
  if (equipmentParent != nullptr) DestroyItemSlots(*equipmentParent);
  if (equipButton != nullptr) equipButton->RemoveAllListeners();
  Close();
}

void EquipmentItemPopupWindow::DestroyItemSlots(engine::GameObject& parent) {
  for (const auto& child : parent.children()) {
    // Renamed on its way out, so that a look-up by name this frame finds the
    // slots listed next.
    child->set_name("removedItemSlot");
    engine().Destroy(*child);
  }
  // ListedSlots skips children awaiting removal, so this shows the empty hint and brings the
  // list's height to 0. Another parent's children do not affect the list's layout.
  if (&parent == equipmentParent) LayOutSlots();
  ClearCompareText();
}

void EquipmentItemPopupWindow::ClearCompareText() {
  for (engine::Text* text : {equipmentName, equipmentSlot, hpText, phyDmgText, phyResText,
                             magDmgText, magResText, description})
    Write(text, "");
  if (equipButton != nullptr) equipButton->gameObject().SetActive(false);
}

void EquipmentItemPopupWindow::UnequipAndAddToInventory(const std::shared_ptr<Artifact>& artifact) {
  if (artifact == nullptr) return;
  if (ArtifactManager* relics = ArtifactManager::Instance()) relics->Unequip(artifact);
}

std::vector<ItemSlot*> EquipmentItemPopupWindow::ListedSlots() const {
  std::vector<ItemSlot*> slots;
  if (equipmentParent == nullptr) return slots;
  for (const auto& child : equipmentParent->children())
    if (!child->removalPending())
      if (auto* slot = child->GetComponent<ItemSlot>()) slots.push_back(slot);
  return slots;
}

void EquipmentItemPopupWindow::Awake() {
  ClearCompareText();
}

// The itemSlot pointer is left out because it names a template, not an object of the scene.
void EquipmentItemPopupWindow::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentParent);
  map.Remap(equipButton);
  map.Remap(equipmentName);
  map.Remap(equipmentSlot);
  map.Remap(hpText);
  map.Remap(phyDmgText);
  map.Remap(phyResText);
  map.Remap(magDmgText);
  map.Remap(magResText);
  map.Remap(description);
  map.Remap(emptyHint);
}

ItemSlot* EquipmentItemPopupWindow::AddSlot(const std::shared_ptr<Item>& item) {
  if (equipmentParent == nullptr || itemSlot == nullptr) return nullptr;
  engine::GameObject& copy = engine().Instantiate(*itemSlot, equipmentParent);
  auto* slot = copy.GetComponent<ItemSlot>();
  if (slot == nullptr) {
    // The copy already sits under the list's parent, so without this it would stay there as a
    // child that shows no item.
    engine().Destroy(copy);
    return nullptr;
  }
  if (slot->selected != nullptr) slot->selected->SetEnabled(false);
  slot->AddItem(item);
  return slot;
}

// Recounts the whole list, so slots from earlier openings keep their place ahead of new ones. In
// an area 300 wide with slots of 90 x 90, pitch is 102 and 312 / 102 gives 3 columns; the slot at
// index 4 lands in column 1, row 1, at (102, 102), and the height becomes 192.
void EquipmentItemPopupWindow::LayOutSlots() {
  const std::vector<ItemSlot*> slots = ListedSlots();
  if (emptyHint != nullptr) emptyHint->SetActive(slots.empty());
  auto* area =
      equipmentParent != nullptr ? equipmentParent->GetComponent<engine::RectTransform>() : nullptr;
  float height = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    engine::GameObject& object = slots[i]->gameObject();
    object.set_name("itemSlot" + std::to_string(i));
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr || area == nullptr) continue;
    const float pitch = rect->sizeDelta.x + kSlotGap;
    // The gap is added to the width because the last column needs none after it. An area narrower
    // than a slot would give 0 columns, and the divisions below need at least 1.
    const int columns = std::max(1, static_cast<int>((area->sizeDelta.x + kSlotGap) / pitch));
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    rect->anchoredPosition = {pitch * static_cast<float>(column),
                              (rect->sizeDelta.y + kSlotGap) * static_cast<float>(row)};
    // Later slots are never in a higher row, so the last one placed sets the height.
    height = rect->anchoredPosition.y + rect->sizeDelta.y;
  }
  // The list scrolls when it outgrows its view.
  if (area != nullptr) area->sizeDelta.y = height;
}

void EquipmentItemPopupWindow::Close() {
  if (auto* popup = gameObject().GetComponentInParent<PopupWindow>()) popup->ClosePopupWindow();
}

}  // namespace game
