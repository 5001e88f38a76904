#include "app/GameScene.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/EquipmentPanel.h"
#include "app/GameContent.h"
#include "battle/Battlefield.h"
#include "core/GameManager.h"
#include "items/ArtifactDisplay.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/ArtifactUpgradeButtonHandler.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace app {
namespace {

constexpr const char* kRelicUpgradeClip = "audio/relic_upgrade.wav";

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

// One relic row under the relics panel; rows past the first three wait
// hidden until more relics may be worn.
void AddArtifactRow(engine::GameObject& panel, int index,
                    const std::vector<std::string>& achievementIDs) {
  namespace ui = game::ui;
  namespace palette = game::palette;
  using engine::TextAlignment;
  constexpr float kTop = 50;
  constexpr float kHeight = 78;
  engine::GameObject& row =
      ui::Place(panel, "artifactRow" + std::to_string(index), 6, kTop + kHeight * index, 488, 74);
  ui::AddImage(row, "", engine::Color{palette::kMoss.r, palette::kMoss.g, palette::kMoss.b, 0.55f})
      .raycastTarget = false;
  auto& display = row.AddComponent<game::ArtifactDisplay>();
  auto& sound = row.AddComponent<engine::AudioSource>();
  sound.clip = kRelicUpgradeClip;
  display.sound = &sound;

  engine::GameObject& image = ui::Place(row, "image", 7, 7, 60, 60);
  display.image = &ui::AddImage(image, "", engine::Color::White());
  display.image->raycastTarget = false;
  const auto text = [&row](const char* name, float x, float y, float w, float h, float size,
                           engine::Color color, TextAlignment alignment) -> engine::Text& {
    engine::Text& field = ui::AddText(ui::Place(row, name, x, y, w, h), "", size, color, alignment);
    field.wrap = false;
    return field;
  };
  display.artifactName =
      &text("artifactName", 76, 4, 240, 28, 22, palette::kParchment, TextAlignment::Left);
  display.artifactName->bold = true;
  display.artifactLevel =
      &text("artifactLevel", 318, 4, 74, 28, 20, palette::kGold, TextAlignment::Right);
  display.artifactDescription =
      &text("artifactDescription", 76, 34, 316, 36, 16, palette::kSoul, TextAlignment::Left);
  display.artifactDescription->wrap = true;

  engine::GameObject& button = ui::Place(row, "upgradeButton", 398, 10, 84, 54);
  ui::AddImage(button, game::shell::kButton, engine::Color::White());
  auto& handler = button.AddComponent<game::ArtifactUpgradeButtonHandler>();
  handler.achievementID = achievementIDs;
  engine::GameObject& cost = ui::Fill(button, "upgradeCost");
  display.upgradeCost = &ui::AddText(cost, "", 20, palette::kGold);
  display.upgradeCost->wrap = false;
  button.AddComponent<engine::Button>().AddListener(
      [&handler, &display] { handler.AttemptUpgradeProgress(display); });
  if (index >= 3) row.SetActive(false);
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
  if (panel != nullptr)
    for (int i = 0; i < game::ArtifactManager::kRows; ++i)
      AddArtifactRow(*panel, i, content.items.artifactAchievementIDs);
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
