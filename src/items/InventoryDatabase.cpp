/*
 * Reads the authored equipment and relic files into a catalogue of item definitions.
 * InventoryDatabase::Load makes one Reader and walks the equipment first, then the relics; Reader
 * builds a complete item from an entry, and only then is its UID checked for repetition and the
 * item appended. Values are read through ContentNode, so a bad one is reported on the node it came
 * from.
 */
#include "items/InventoryDatabase.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/ContentAssets.h"
#include "core/ContentNode.h"
#include "items/Artifact.h"
#include "items/Equipment.h"

namespace game {
namespace {

// Turns an authored word into an enum value by exact comparison, walking the pairs in order. The
// names passed over are collected for the message: a weapon type of BOW fails with "must be one of
// MELEE, RANGED, is BOW". There is no return after Fail, so Fail must leave by throwing.
template <class Enum>
Enum Named(const ContentNode& node, const std::vector<std::pair<const char*, Enum>>& names) {
  const std::string text = node.String();
  std::string known;
  for (const auto& [name, value] : names) {
    if (text == name) return value;
    known += known.empty() ? name : std::string(", ") + name;
  }
  node.Fail("must be one of " + known + ", is " + text);
}

EquipmentSlot Slot(const ContentNode& node) {
  return Named<EquipmentSlot>(node, {{"BATTERY", EquipmentSlot::BATTERY},
                                     {"RIGHT_HAND", EquipmentSlot::RIGHT_HAND},
                                     {"LEFT_HAND", EquipmentSlot::LEFT_HAND},
                                     {"HELMET", EquipmentSlot::HELMET},
                                     {"SHOULDERS", EquipmentSlot::SHOULDERS},
                                     {"CHEST", EquipmentSlot::CHEST},
                                     {"LEGS", EquipmentSlot::LEGS},
                                     {"BELT", EquipmentSlot::BELT},
                                     {"HANDS", EquipmentSlot::HANDS},
                                     {"WRISTS", EquipmentSlot::WRISTS},
                                     {"FEET", EquipmentSlot::FEET},
                                     {"CLOAK", EquipmentSlot::CLOAK},
                                     {"JEWELRY", EquipmentSlot::JEWELRY}});
}

ItemTier Tier(const ContentNode& node) {
  return Named<ItemTier>(node, {{"DEFAULT", ItemTier::DEFAULT},
                                {"TIER_ONE", ItemTier::TIER_ONE},
                                {"TIER_TWO", ItemTier::TIER_TWO},
                                {"TIER_THREE", ItemTier::TIER_THREE},
                                {"TIER_FOUR", ItemTier::TIER_FOUR},
                                {"TIER_FIVE", ItemTier::TIER_FIVE}});
}

WeaponType Weapon(const ContentNode& node) {
  return Named<WeaponType>(node, {{"MELEE", WeaponType::MELEE}, {"RANGED", WeaponType::RANGED}});
}

class Reader {
 public:
  explicit Reader(std::filesystem::path contentDir)
      : contentDir_(std::move(contentDir)), assets_(contentDir_) {}

  ContentNode File(const std::string& name) const {
    return ContentNode::Load(contentDir_ / "items" / name, "content/items/" + name);
  }

  // Fills what equipment and relics have in common; a missing stacks counts as 0, while UID, name
  // and icon are read unconditionally.
  void Identity(const ContentNode& node, Item& item) const {
    item.UID = node["UID"].Name();
    item.name = node["name"].Name();
    item.stacks = node.Has("stacks") ? node["stacks"].IntegerAtLeast(0) : 0;
    item.icon = assets_.Sprite(node["icon"]);
  }

  std::shared_ptr<Equipment> Gear(const ContentNode& node) const {
    auto eq = std::make_shared<Equipment>();
    Identity(node, *eq);
    eq->equipSlot = Slot(node["equipSlot"]);
    eq->tier = Tier(node["tier"]);
    eq->weaponType = node.Has("weaponType") ? Weapon(node["weaponType"]) : WeaponType::MELEE;
    const ContentNode cost = node["upgradeCost"];
    eq->upgradeCost = cost.Integer();
    if (eq->upgradeCost < 1) cost.Fail("must be at least 1");
    // The temporary prices start at the authored one. upgradeCost itself must keep that figure,
    // because Inventory::ResetData copies it back into tempUpgradeCost at the reseed: with 50
    // authored, all three fields hold 50 here.
    eq->tempUpgradeCost = eq->currentTempUpgradeCost = eq->upgradeCost;
    eq->permaUpgradeCost = eq->currentPermaUpgradeCost = node["permaUpgradeCost"].NumberAtLeast(1);
    const auto modifier = [&node](const char* field) {
      return engine::LargeNumber(node.Has(field) ? node[field].NumberAtLeast(0) : 0.0);
    };
    eq->healthModifier = modifier("healthModifier");
    eq->physicalDamageModifier = modifier("physicalDamageModifier");
    eq->magicDamageModifier = modifier("magicDamageModifier");
    eq->physicalResistModifier = modifier("physicalResistModifier");
    eq->magicResistModifier = modifier("magicResistModifier");
    // These are plain floats, 0 when missing, and unlike the five contributions they are read
    // without a lower limit.
    const auto fraction = [&node](const char* field) {
      return node.Has(field) ? node[field].Float() : 0.0f;
    };
    eq->attackSpeedModifier = fraction("attackSpeedModifier");
    eq->critChancePercent = fraction("critChancePercent");
    eq->critDamagePercent = fraction("critDamagePercent");
    if (auto abilities = node.Optional("abilities")) {
      for (const ContentNode& ability : abilities->Array()) {
        const std::string id = ability.Name();
        // Caught at load, since GearWearer::AttachAbility adds nothing for an unknown id and a
        // misspelt one would go unnoticed in play.
        if (!IsAbility(id)) ability.Fail("names no ability: " + id);
        eq->abilities.push_back(id);
      }
    }
    if (auto sounds = node.Optional("sounds"))
      for (const ContentNode& sound : sounds->Array()) eq->sounds.push_back(assets_.Sound(sound));
    return eq;
  }

  std::shared_ptr<Artifact> Relic(const ContentNode& node) const {
    auto art = std::make_shared<Artifact>();
    Identity(node, *art);
    art->description = node["description"].Name();
    art->tier = Tier(node["tier"]);
    art->level = node.Has("level") ? node["level"].Integer() : 0;
    // Reached only with an authored level, as a missing one is 0, so the node that Fail is called
    // on exists.
    if (art->level < 0) node["level"].Fail("must not be negative");
    art->upgradeCost = node["upgradeCost"].NumberAtLeast(0);
    // Pairs with names below by index: fields[i] is filled from names[i]. A new stat goes into
    // both lists at the same place, since the loop counts by fields alone and a shorter names
    // would be read past its end.
    float* const fields[] = {&art->soulGain,
                             &art->ingotGain,
                             &art->ritualUpgradeCost,
                             &art->ritualOpenCost,
                             &art->ritualTimeReduction,
                             &art->equipmentUpgradeSoulCost,
                             &art->equipmentUpgradeIngotCost,
                             &art->tierUpgradeCost};
    const char* const names[] = {"soulGain",
                                 "ingotGain",
                                 "ritualUpgradeCost",
                                 "ritualOpenCost",
                                 "ritualTimeReduction",
                                 "equipmentUpgradeSoulCost",
                                 "equipmentUpgradeIngotCost",
                                 "tierUpgradeCost"};
    bool any = false;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      if (!node.Has(names[i])) continue;
      *fields[i] = node[names[i]].FloatAtLeast(0);
      // An authored 0 does not count as a change: an entry with only soulGain 0 still fails after
      // the loop, one with soulGain 0.25 passes.
      any = any || *fields[i] != 0;
    }
    // A relic that changes nothing would show a 0x multiplier on its row.
    if (!any) node.Fail("changes no relic stat");
    return art;
  }

 private:
  // The abilities the hero's combat knows how to fire.
  static bool IsAbility(const std::string& id) { return id == "fireball"; }

  // Must stay declared before assets_: members are initialised in declaration order, and assets_
  // is built from contentDir_ after the argument has been moved into it.
  std::filesystem::path contentDir_;
  ContentAssets assets_;
};

}  // namespace

// The result is borrowed from the catalogue's shared pointer. Load also uses the null answer as
// its test that a UID is still free.
const Item* InventoryDatabase::FindItem(const std::string& uid) const {
  for (const auto& item : allGameItems)
    if (item->UID == uid) return item.get();
  return nullptr;
}

InventoryDatabase InventoryDatabase::Load(const std::filesystem::path& contentDir) {
  const Reader reader(contentDir);
  InventoryDatabase database;
  const auto add = [&database](const ContentNode& entry, std::shared_ptr<const Item> item) {
    // Looks before appending, so an entry does not collide with itself; the list already holds the
    // equipment when the relics come, so a relic cannot repeat an equipment UID either.
    if (database.FindItem(item->UID) != nullptr) entry["UID"].Fail("is used twice: " + item->UID);
    database.allGameItems.push_back(std::move(item));
  };
  for (const ContentNode& entry : reader.File("equipment.json")["equipment"].NonEmptyArray())
    add(entry, reader.Gear(entry));
  for (const ContentNode& entry : reader.File("relics.json")["relics"].NonEmptyArray())
    add(entry, reader.Relic(entry));
  return database;
}

}  // namespace game
