/*
 * Checks the inventory as a list of shared item pointers: what Add and Remove do to repeated
 * entries, what a reseed resets in the items held, and how using an item takes it out again,
 * directly or through a slot in a window. The fixture puts one Inventory into a test scene and
 * counts its change callbacks. Items leave it from their own Use without being handed the list, so
 * that component has to exist first. A last test covers the names and sounds of equipment.
 */
#include "items/Inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/GameEvents.h"
#include "items/Artifact.h"
#include "items/Equipment.h"
#include "items/InventoryUI.h"
#include "items/ItemSlot.h"
#include "support/TestEngine.h"
#include "ui/PopupWindow.h"

namespace {

using engine::LargeNumber;
using game::Artifact;
using game::Equipment;
using game::Inventory;
using game::Item;

// An item whose use is counted, to see that the slot hands the tap on.
class CountingItem : public Item {
 public:
  // Points to a counter in the test, so the count can be read after the test has given up the
  // item. It has to be set before Use, which dereferences it.
  int* uses = nullptr;
  void Use() override {
    ++*uses;
    // Comes last because it can drop an owner of this very item; no member is touched after it.
    RemoveFromInventory();
  }
};

class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() {
    inventory = &test.scene().CreateObject("Inventory").AddComponent<Inventory>();
    inventory->onItemChangedCallback = [this] { ++notifications; };
  }
  // Resets in the destructor body, while the counter that the inventory's callback writes to still
  // exists.
  ~InventoryTest() override { test.Reset(); }

  static std::shared_ptr<Equipment> Gear(const char* uid) {
    auto eq = std::make_shared<Equipment>();
    eq->UID = uid;
    eq->upgradeCost = 40;
    return eq;
  }

  testing_support::TestEngine test;
  Inventory* inventory = nullptr;
  int notifications = 0;
};

TEST_F(InventoryTest, AddAndRemoveWorkOnOccurrencesOfTheSameLiveItem) {
  auto sword = Gear("sword");
  auto other = Gear("sword");  // another copy of the same definition
  inventory->Add(sword);
  inventory->Add(sword);
  inventory->Add(other);
  ASSERT_EQ(inventory->items.size(), 3u);

  inventory->Remove(sword.get());
  ASSERT_EQ(inventory->items.size(), 2u);
  EXPECT_EQ(inventory->items[0], sword) << "one occurrence goes, the second stays";
  EXPECT_EQ(inventory->items[1], other);

  // Same UID but another object: that nothing goes shows that Remove compares pointers, not UIDs.
  inventory->Remove(Gear("sword").get());
  EXPECT_EQ(inventory->items.size(), 2u) << "an item that is not held leaves the list alone";
  EXPECT_EQ(notifications, 5) << "every Add and Remove notifies, also one that removed nothing";
}

TEST_F(InventoryTest, AReseedResetsOnlyTheTemporaryLevelsOfEquipment) {
  auto eq = Gear("boots");
  eq->tempLevel = 25;
  eq->permaLevel = 4;
  eq->tempUpgradeCost = 9000;
  eq->currentTempUpgradeCost = 7000;
  eq->permaUpgradeCost = 321;
  auto relic = std::make_shared<Artifact>();
  relic->level = 6;
  relic->upgradeCost = 80;
  inventory->Add(eq);
  inventory->Add(relic);

  game::GameEvents::performReseedEvent.Raise();
  EXPECT_EQ(eq->tempLevel, LargeNumber(0));
  // The 40 comes from upgradeCost, as Gear set it; the 9000 reached before is dropped.
  EXPECT_EQ(eq->tempUpgradeCost, LargeNumber(40)) << "back to the authored first price";
  EXPECT_EQ(eq->permaLevel, LargeNumber(4));
  EXPECT_EQ(eq->permaUpgradeCost, LargeNumber(321));
  EXPECT_EQ(eq->currentTempUpgradeCost, LargeNumber(7000))
      << "the equipment manager prices it when it is next put on";
  EXPECT_EQ(relic->level, 6);
  EXPECT_EQ(relic->upgradeCost, LargeNumber(80));
  EXPECT_EQ(inventory->items.size(), 2u);
}

TEST_F(InventoryTest, ClonesAreIndependentItemsOfTheSameKind) {
  const auto definition = Gear("helm");
  const std::shared_ptr<Item> copy = definition->Clone();
  // Clone returns the base type, so this cast fails if the copy was made as a plain Item.
  auto* eq = dynamic_cast<Equipment*>(copy.get());
  ASSERT_NE(eq, nullptr) << "a copy keeps its kind";
  eq->tempLevel = 3;
  EXPECT_EQ(eq->UID, "helm");
  EXPECT_EQ(definition->tempLevel, LargeNumber(0)) << "levels live on the copy only";

  Artifact relic;
  relic.description = "More souls";
  relic.soulGain = 0.5f;
  const auto relicCopy = std::dynamic_pointer_cast<Artifact>(relic.Clone());
  ASSERT_NE(relicCopy, nullptr);
  EXPECT_EQ(relicCopy->description, "More souls");
  EXPECT_EQ(relicCopy->soulGain, 0.5f);
}

TEST_F(InventoryTest, UsingARelicTakesItOutOfTheInventory) {
  auto relic = std::make_shared<Artifact>();
  inventory->Add(relic);
  relic->Use();
  EXPECT_TRUE(inventory->items.empty());
}

TEST_F(InventoryTest, EquippingFromASlotUsesTheItemClosesTheWindowAndClearsTheList) {
  engine::GameObject& window = test.scene().CreateObject("window");
  auto& popup = window.AddComponent<game::PopupWindow>();
  popup.DisplayPopupWindow();
  engine::GameObject& list = window.CreateChild("list");
  auto& ui = window.AddComponent<game::InventoryUI>();
  ui.equipmentParent = &list;

  int uses = 0;
  auto item = std::make_shared<CountingItem>();
  item->uses = &uses;
  item->icon = "sprites/items/ring_tier_one.png";
  inventory->Add(item);
  game::ItemSlot* slots[2] = {};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& cell = list.CreateChild("slot" + std::to_string(i));
    slots[i] = &cell.AddComponent<game::ItemSlot>();
    slots[i]->image = &cell.AddComponent<engine::Image>();
  }
  // The UI gathers its slots during this frame, so equipmentParent and the cells have to be in
  // place before it.
  test.engine().Frame(0.1f);
  EXPECT_EQ(ui.itemSlots.size(), 2u);

  slots[0]->AddItem(item);
  EXPECT_EQ(slots[0]->image->sprite, item->icon);
  EXPECT_TRUE(slots[0]->image->enabled());
  slots[1]->ClearSlot();
  EXPECT_FALSE(slots[1]->image->enabled());
  slots[1]->Equip();
  EXPECT_EQ(uses, 0) << "an empty slot has nothing to use";

  item.reset();  // the slot and the inventory are the only owners now
  // The item's Use removes it from the inventory, so the slot's pointer has to keep it alive until
  // Use has returned.
  slots[0]->Equip();
  EXPECT_EQ(uses, 1);
  EXPECT_TRUE(inventory->items.empty());
  EXPECT_FALSE(window.activeSelf()) << "the window around the slot closed";
  // One more frame runs before the list is looked at, so cells whose destruction waits for the
  // frame's end are gone too.
  test.engine().Frame(0.1f);
  EXPECT_TRUE(list.children().empty()) << "every slot of the list is gone";
}

}  // namespace

namespace {

TEST(EquipmentNames, SlotNamesAndAttackSounds) {
  // Slot numbers run from 0 to 12, so 13 lies outside the enum's names and gives an empty string.
  const std::pair<game::EquipmentSlot, const char*> names[] = {
      {game::EquipmentSlot::BATTERY, "Battery"}, {game::EquipmentSlot::RIGHT_HAND, "Right Hand"},
      {game::EquipmentSlot::BELT, "Waist"},      {game::EquipmentSlot::CLOAK, "Back"},
      {game::EquipmentSlot::JEWELRY, "Jewlery"}, {static_cast<game::EquipmentSlot>(13), ""}};
  Equipment eq;
  for (const auto& [slot, name] : names) {
    eq.equipSlot = slot;
    EXPECT_EQ(eq.GetSlotName(), name) << static_cast<int>(slot);
  }

  engine::Random random(7);
  EXPECT_EQ(eq.GetSound(random), "");
  eq.sounds = {"a.wav"};
  EXPECT_EQ(eq.GetSound(random), "a.wav");
  eq.sounds = {"a.wav", "b.wav", "c.wav"};
  std::set<std::string> heard;
  for (int i = 0; i < 200; ++i) heard.insert(eq.GetSound(random));
  // Of three sounds, indices 0 and 1 come up in the 200 draws and index 2 does not, while a single
  // sound is returned as it is.
  EXPECT_EQ(heard, (std::set<std::string>{"a.wav", "b.wav"}));
}

}  // namespace
