#include "app/GameScene.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/EquipmentPanel.h"
#include "app/GameContent.h"
#include "app/RelicPanel.h"
#include "battle/Battlefield.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "platform/Scene.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace app {
namespace {

void AddBoostIndicator(engine::Scene& scene) {
  engine::GameObject& indicator = game::ui::Canvas(scene, "boostIndicator");
  engine::GameObject& boost = game::ui::Place(indicator, "TwoTimeSpeed", 470, 112, 60, 30);
  game::ui::AddText(boost, "x2", 24, game::palette::kGold).bold = true;
  boost.SetActive(false);
  for (const auto& root : scene.roots()) {
    if (auto* manager = root->GetComponent<game::GameManager>()) manager->TwoTimeSpeed = &boost;
  }
}

engine::GameObject* FindByName(engine::GameObject& object, std::string_view name) {
  if (object.name() == name) return &object;
  for (const auto& child : object.children())
    if (engine::GameObject* found = FindByName(*child, name)) return found;
  return nullptr;
}

engine::GameObject* FindInScene(engine::Scene& scene, std::string_view name) {
  for (const auto& root : scene.roots())
    if (engine::GameObject* found = FindByName(*root, name)) return found;
  return nullptr;
}

// The equipment rows and amount buttons, and the gear manager wearing the
// starting gear: the start of a game with no save to restore.
void AddEquipment(engine::Scene& scene, const GameContent& content) {
  engine::GameObject* panel = FindInScene(scene, "equipmentPanel");
  engine::GameObject* strip = FindInScene(scene, "equipmentButtonsPanel");
  // Wired asleep: the manager gathers its rows when it wakes.
  engine::GameObject& holder = scene.CreateObject("EquipmentManager");
  holder.SetActive(false);
  auto& manager = holder.AddComponent<game::EquipmentManager>();
  if (panel != nullptr) manager.equipmentDisplayParent = &BuildEquipmentRows(*panel);
  if (strip != nullptr) BuildAmountButtons(*strip);
  manager.player = FindInScene(scene, "player");
  manager.templates = content.battleTemplates.get();
  for (const std::string& uid : content.items.defaultEquipment)
    manager.defaultEquipment.push_back(
        dynamic_cast<const game::Equipment*>(content.items.database.FindItem(uid)));
  manager.achievementID = content.items.equipmentAchievementIDs;
  manager.equipDefaultGearOnStart = true;
  holder.SetActive(true);
}

// The inventory, the relic stats and the relic manager with its seven rows
// under the interface shell's relics panel, then the worn gear.
void AddItems(engine::Scene& scene, const GameContent& content) {
  for (const auto& root : scene.roots()) {
    // The game reads definitions and never changes them; the field is not const only
    // because the manager does not own the database.
    if (auto* manager = root->GetComponent<game::GameManager>())
      manager->inventoryDatabase = const_cast<game::InventoryDatabase*>(&content.items.database);
  }
  scene.CreateObject("Inventory").AddComponent<game::Inventory>();
  scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();

  engine::GameObject* panel = FindInScene(scene, "artifactPanel");
  if (panel != nullptr) BuildRelicRows(*panel, content.items.artifactAchievementIDs);
  // Wired asleep: the manager gathers its rows when it wakes.
  engine::GameObject& holder = scene.CreateObject("ArtifactManager");
  holder.SetActive(false);
  holder.AddComponent<game::ArtifactManager>().artifactDisplayParent = panel;
  holder.SetActive(true);
  AddEquipment(scene, content);
}

}  // namespace

engine::SceneDefinition GameSceneDefinition(const GameContent& content) {
  return {"game",
          {[&content](engine::Scene& scene) {
             scene.CreateObject("GameManager").AddComponent<game::GameManager>();
             game::BuildBattlefield(scene, content.battle, *content.battleTemplates);
           },
           [](engine::Scene& scene) { game::BuildInterfaceShell(scene); },
           [&content](engine::Scene& scene) {
             AddBoostIndicator(scene);
             AddItems(scene, content);
           }}};
}

}  // namespace app
