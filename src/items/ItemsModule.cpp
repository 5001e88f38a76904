/*
 * Loads the item content, builds the item part of the game scene from it, and gives the runner a
 * state report and two commands. Content must be loaded before a scene is built, since building
 * dereferences the slot template and hands out pointers into the loaded data; that data has to
 * stay in place while the scene runs. The report and the commands reach the running game through
 * the shared instances instead, checking each for null, so they also work with no game scene up.
 * Commands hand clones of definitions to the game.
 */
#include "items/ItemsModule.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/QuotedWord.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/Equipment.h"
#include "items/EquipmentItemPopupWindow.h"
#include "items/EquipmentManager.h"
#include "items/EquipmentPanel.h"
#include "items/EquippedItemPopupWindow.h"
#include "items/Inventory.h"
#include "items/ItemWindows.h"
#include "items/RelicPanel.h"
#include "platform/Engine.h"
#include "platform/PanelGroup.h"
#include "platform/Scene.h"
#include "ui/PanelsManager.h"
#include "ui/PopupWindow.h"

namespace game {
namespace {

using nlohmann::json;

// Passes a missing panel on as null, so callers test one pointer for both a missing manager and a
// missing panel.
engine::GameObject* ObjectOf(engine::PanelGroup* group) {
  return group != nullptr ? &group->gameObject() : nullptr;
}

// The equipment rows and amount buttons, and the gear manager with the
// starting gear it puts on in a game with no save to restore.
EquipmentManager& AddEquipment(engine::Scene& scene, const ItemContent& content,
                               const PanelsManager* panels, const ItemWindows& windows) {
  engine::GameObject* panel = panels != nullptr ? ObjectOf(panels->equipmentPanel) : nullptr;
  engine::GameObject* strip = panels != nullptr ? ObjectOf(panels->equipmentButtonsPanel) : nullptr;
  // Wired asleep: the manager gathers its rows when it wakes.
  engine::GameObject& holder = scene.CreateObject("EquipmentManager");
  holder.SetActive(false);
  auto& manager = holder.AddComponent<EquipmentManager>();
  // Without a panel there are no rows or item window buttons, but the manager is still created and
  // returned.
  if (panel != nullptr) {
    manager.equipmentDisplayParent = &BuildEquipmentRows(*panel);
    AddItemWindowButtons(*manager.equipmentDisplayParent, windows.comparison, windows.equipped);
  }
  if (strip != nullptr) BuildAmountButtons(*strip);
  // Pushes one entry per slot even if the id is unknown or names a relic: the cast then yields
  // null. Skipping such an entry would shift the later ones off their EquipmentSlot index.
  for (const std::string& uid : content.defaultEquipment)
    manager.defaultEquipment.push_back(
        dynamic_cast<const Equipment*>(content.database.FindItem(uid)));
  manager.milestones = content.equipmentMilestones;
  holder.SetActive(true);
  return manager;
}

// The inventory, the relic stats and the relic manager with its seven rows
// under the shell's relics panel, the item windows over the interface, then
// the worn gear.
ItemParts AddItems(SceneBuild& build, const ItemContent& content,
                   const engine::GameObject& itemSlot) {
  engine::Scene& scene = build.scene;
  // The manager gets a pointer into the module's loaded content, which must outlive its use.
  // FindDefinition later reads the database through this same field.
  if (auto* manager = build.parts.Find<GameManager>()) {
    // The game reads definitions and never changes them; the field is not const only
    // because the manager does not own the database.
    manager->inventoryDatabase = const_cast<InventoryDatabase*>(&content.database);
  }
  // These two need no wiring, so unlike the managers below they go straight onto active objects.
  scene.CreateObject("Inventory").AddComponent<Inventory>();
  scene.CreateObject("ArtifactStats").AddComponent<ArtifactStats>();

  // Built before the rows, because the buttons added to the relic and equipment rows need the
  // finished windows.
  const ItemWindows windows = BuildItemWindows(scene, itemSlot, content.permanentMilestones);
  const PanelsManager* panels = build.parts.Find<PanelsManager>();
  engine::GameObject* panel = panels != nullptr ? ObjectOf(panels->artifactPanel) : nullptr;
  if (panel != nullptr) {
    BuildRelicRows(*panel, content.artifactMilestones);
    AddRelicCompareButtons(*panel, windows.comparison);
  }
  if (engine::GameObject* strip =
          panels != nullptr ? ObjectOf(panels->artifactButtonsPanel) : nullptr)
    BuildRelicHint(*strip);
  // Wired asleep: the manager gathers its rows when it wakes.
  engine::GameObject& holder = scene.CreateObject("ArtifactManager");
  holder.SetActive(false);
  // May be null when the shell has no relics panel; the manager exists all the same.
  holder.AddComponent<ArtifactManager>().artifactDisplayParent = panel;
  holder.SetActive(true);
  // The first element does the remaining work: it builds and wakes the equipment manager, after
  // the relic manager is awake.
  return {AddEquipment(scene, content, panels, windows), windows.comparison};
}

// Levels and costs go out as their ToString text, the tier as its number, so TIER_THREE is 3. Worn
// and stored gear both pass through here and so have the same keys.
json GearState(const Equipment& eq) {
  return {{"uid", eq.UID},
          {"tier", static_cast<int>(eq.tier)},
          {"tempLevel", eq.tempLevel.ToString()},
          {"permaLevel", eq.permaLevel.ToString()},
          {"tempUpgradeCost", eq.tempUpgradeCost.ToString()},
          {"currentTempUpgradeCost", eq.currentTempUpgradeCost.ToString()},
          {"permaUpgradeCost", eq.permaUpgradeCost.ToString()},
          {"currentPermaUpgradeCost", eq.currentPermaUpgradeCost.ToString()}};
}

json ItemState(const Item& item) {
  if (const auto* gear = dynamic_cast<const Equipment*>(&item)) return GearState(*gear);
  // The doubled braces matter: a list of pairs that start with a string becomes a JSON object, not
  // an array.
  json out = {{"uid", item.UID}};
  if (const auto* relic = dynamic_cast<const Artifact*>(&item)) out["level"] = relic->level;
  return out;
}

json InventoryState() {
  const Inventory* inventory = Inventory::Instance();
  // A missing inventory reports null, an empty one an empty array, so a reader can tell them
  // apart.
  if (inventory == nullptr) return nullptr;
  json items = json::array();
  for (const auto& item : inventory->items)
    items.push_back(item != nullptr ? ItemState(*item) : json(nullptr));
  return items;
}

json RelicsState() {
  const ArtifactManager* manager = ArtifactManager::Instance();
  if (manager == nullptr) return nullptr;
  json rows = json::array();
  // Reports kRows entries however many relics are held. The size test keeps the index in range,
  // and rows past the end of the list come out null, like empty ones.
  for (std::size_t i = 0; i < ArtifactManager::kRows; ++i) {
    const Artifact* relic =
        i < manager->currentArtifacts.size() ? manager->currentArtifacts[i].get() : nullptr;
    rows.push_back(relic == nullptr ? json(nullptr)
                                    : json{{"uid", relic->UID},
                                           {"level", relic->level},
                                           {"upgradeCost", relic->upgradeCost.ToString()}});
  }
  json relics = {{"currentArtifacts", rows},
                 {"artifactsOwned", manager->artifactsOwned},
                 {"maxArtifacts", manager->maxArtifacts}};
  if (const ArtifactStats* stats = ArtifactStats::Instance()) {
    // The stats join the same object as the keys above, so a stat with one of those names would
    // overwrite its value. Without ArtifactStats they are simply left out.
    for (const auto& [key, stat] : stats->NamedStats()) relics[key] = stat->GetFloatValue();
  }
  return relics;
}

// The open pop-up windows, the one drawn on top last; the comparison
// window brings the five stat changes it shows.
json PopupsState(const engine::Engine& engine) {
  json open = json::array();
  for (const PopupWindow* popup : engine.FindObjectsOfType<PopupWindow>()) {
    json entry = {{"name", popup->gameObject().name()}};
    // Found on the popup's own object, because both components are added to the window and not to
    // its frame.
    if (const auto* window = popup->gameObject().GetComponent<EquipmentItemPopupWindow>()) {
      json stats = json::array();
      // The order is the meaning of the array: health, then physical damage and resistance, then
      // magical. A missing label leaves a null in its place so the others keep their index.
      for (const engine::Text* text : {window->hpText, window->phyDmgText, window->phyResText,
                                       window->magDmgText, window->magResText})
        stats.push_back(text != nullptr ? json(text->text) : json(nullptr));
      entry["stats"] = stats;
    }
    open.push_back(entry);
  }
  return open;
}

json EquipmentState() {
  const EquipmentManager* manager = EquipmentManager::Instance();
  if (manager == nullptr) return nullptr;
  json slots = json::array();
  for (const auto& eq : manager->currentEquipment)
    slots.push_back(eq != nullptr ? GearState(*eq) : json(nullptr));
  return slots;
}

// The definition a script names, from the running game's item database.
const Item* FindDefinition(const std::string& uid, std::string& error) {
  const GameManager* manager = GameManager::instance;
  // Null is the failure signal, and `error` is filled on both failing paths, so callers can return
  // false without adding a message.
  if (manager == nullptr || manager->inventoryDatabase == nullptr) {
    error = "this scene has no item database";
    return nullptr;
  }
  const Item* item = manager->inventoryDatabase->FindItem(uid);
  if (item == nullptr) error = "no item '" + uid + "' in the item database";
  return item;
}

// Reads words[1] without a size check, so it depends on the command being registered with one
// required argument, as AddCommands does.
bool EquipItem(const RunnerCommand::Words& words, engine::Engine&, std::string& error) {
  const Item* definition = FindDefinition(words[1], error);
  if (definition == nullptr) return false;
  const auto* equipment = dynamic_cast<const Equipment*>(definition);
  if (equipment == nullptr) {
    error = QuotedWord(words[1]) + " is a relic, not equipment";
    return false;
  }
  EquipmentManager* manager = EquipmentManager::Instance();
  if (manager == nullptr) {
    error = "this scene has no equipment manager";
    return false;
  }
  // The static cast holds because Clone keeps the kind, and the definition has just been shown to
  // be Equipment. The clone goes straight to the manager, so the inventory bound is not consulted.
  manager->Equip(std::static_pointer_cast<Equipment>(equipment->Clone()));
  return true;
}

bool AddItem(const RunnerCommand::Words& words, engine::Engine&, std::string& error) {
  const Item* definition = FindDefinition(words[1], error);
  if (definition == nullptr) return false;
  Inventory* inventory = Inventory::Instance();
  if (inventory == nullptr) {
    error = "this scene has no inventory";
    return false;
  }
  // Checked before cloning: with 499 items held one more is taken, with 500 the command fails and
  // reports the count.
  if (!inventory->HasRoom()) {
    error = "the inventory is full: it holds " + std::to_string(inventory->items.size()) +
            " items, and takes no more than " + std::to_string(Inventory::kMaxItems);
    return false;
  }
  inventory->Add(definition->Clone());
  return true;
}

}  // namespace

void ItemsModule::LoadContent(const std::filesystem::path& contentDir) {
  // If Load throws, the old content and template stay as they were. A successful reload replaces
  // the definitions that a built scene points to, so it must not happen while one is running.
  content_ = ItemContent::Load(contentDir);
  itemSlotTemplate_ = BuildItemSlotTemplate();
}

void ItemsModule::ListAchievementSources(AchievementSources& sources) const {
  // The index in the text counts from 0: the third relic milestone is listed as
  // content/items/relics.json: milestones[2].achievementID.
  const auto list = [&sources](const std::vector<Milestone>& milestones, const std::string& file) {
    for (std::size_t k = 0; k < milestones.size(); ++k)
      sources.push_back({milestones[k].achievementID,
                         file + ": milestones[" + std::to_string(k) + "].achievementID"});
  };
  list(content_.equipmentMilestones, "content/items/equipment.json");
  list(content_.artifactMilestones, "content/items/relics.json");
  // Written out because `list` has the key milestones fixed in its text, while these stand in the
  // equipment file under permanentMilestones.
  const std::vector<Milestone>& permanent = content_.permanentMilestones;
  for (std::size_t k = 0; k < permanent.size(); ++k)
    sources.push_back(
        {permanent[k].achievementID, "content/items/equipment.json: permanentMilestones[" +
                                         std::to_string(k) + "].achievementID"});
}

void ItemsModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  // Emptied first, so that no parts of the previous scene remain while the new ones are being
  // built or if building throws.
  parts_.reset();
  parts_.emplace(AddItems(build, content_, *itemSlotTemplate_));
  build.parts.Publish(*parts_);
}

// Sets four keys and leaves the rest of `state` alone; a part whose shared instance is missing
// appears as null, not as an absent key.
void ItemsModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  state["inventory"] = InventoryState();
  state["popups"] = PopupsState(engine);
  state["relics"] = RelicsState();
  state["equipment"] = EquipmentState();
}

void ItemsModule::AddCommands(RunnerCommands& commands) {
  commands["equip"] = {"equip UID", 1, 1, EquipItem};
  commands["addItem"] = {"addItem UID", 1, 1, AddItem};
}

}  // namespace game
