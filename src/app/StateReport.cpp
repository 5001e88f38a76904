#include "app/StateReport.h"

#include <functional>

#include "battle/Ability.h"
#include "battle/BattleManager.h"
#include "battle/PlayerStats.h"
#include "core/GameManager.h"
#include "intro/IntroScript.h"
#include "intro/ProgressSceneLoader.h"
#include "intro/TitleScreenScript.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "souls/IngotCollection.h"
#include "souls/Soul.h"
#include "souls/TreeGlow.h"
#include "souls/TreeImageManager.h"
#include "ui/Settings.h"

namespace app {
namespace {

using nlohmann::json;

json Preferences(const engine::PreferenceStore& store) {
  json prefs = json::object();
  for (const auto& [key, value] : store.Entries())
    std::visit([&, &key = key](const auto& v) { prefs[key] = v; }, value);
  return prefs;
}

json ColorJson(const engine::Color& c) {
  return json::array({c.r, c.g, c.b, c.a});
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

json TreeOf(const engine::GameObject& object) {
  json node = {{"name", object.name()}, {"active", object.activeSelf()}};
  if (!object.tag().empty()) node["tag"] = object.tag();
  json components = json::array();
  for (const auto& c : object.components()) components.push_back(std::string(c->TypeName()));
  node["components"] = components;
  if (!object.children().empty()) {
    json children = json::array();
    for (const auto& child : object.children()) children.push_back(TreeOf(*child));
    node["children"] = children;
  }
  return node;
}

json TitleState(const engine::Engine& engine) {
  const auto* title = engine.FindObjectOfType<game::TitleScreenScript>();
  if (title == nullptr) return nullptr;
  return {{"topAlpha", title->topAlpha},
          {"bottomAlpha", title->bottomAlpha},
          {"tapActive", title->tapActive}};
}

json IntroState(const engine::Engine& engine) {
  const auto* intro = engine.FindObjectOfType<game::IntroScript>();
  if (intro == nullptr) return nullptr;
  json shown = json::array();
  for (const engine::Text* field : intro->textMessages) shown.push_back(field->text);
  return {{"messageIndex", intro->messageIndex},
          {"seedTapIndex", intro->seedTapIndex},
          {"tapAvailable", intro->tapAvailable},
          {"seedActive", intro->seed != nullptr && intro->seed->activeInHierarchy()},
          {"textMessages", shown}};
}

// Loaders outlive their scenes, so there may be several: the one showing
// its overlay, if any, else the first.
json LoaderState(const engine::Engine& engine) {
  const game::ProgressSceneLoader* chosen = nullptr;
  for (const engine::GameObject* root : engine.Roots()) {
    const auto* loader = root->GetComponent<game::ProgressSceneLoader>();
    if (loader == nullptr) continue;
    if (chosen == nullptr || (loader->canvas != nullptr && loader->canvas->activeSelf()))
      chosen = loader;
  }
  if (chosen == nullptr) return nullptr;
  return {{"canvasActive", chosen->canvas != nullptr && chosen->canvas->activeSelf()},
          {"progressText", chosen->progressText != nullptr ? chosen->progressText->text : ""},
          {"slider", chosen->slider != nullptr ? chosen->slider->value() : 0.0f},
          {"loading", chosen->operation != nullptr}};
}

json BattleState() {
  const game::BattleManager* battle = game::BattleManager::instance;
  if (battle == nullptr) return nullptr;
  json enemies = json::array();
  if (battle->groundSpawn != nullptr) {
    for (const auto& child : battle->groundSpawn->children()) {
      if (child->removalPending()) continue;
      const auto* stats = child->GetComponent<game::EnemyStats>();
      if (stats == nullptr) continue;
      const engine::Vector3 at = child->WorldPosition();
      enemies.push_back({{"name", child->name()},
                         {"health", stats->currentHealth.ToString()},
                         {"maxHealth", stats->health.GetValue().ToString()},
                         {"x", at.x},
                         {"y", at.y}});
    }
  }
  return {{"stageNumber", battle->stageNumber},
          {"sectionNumber", battle->sectionNumber},
          {"highestStageReached", battle->highestStageReached},
          {"kills", battle->kills},
          {"soulsLeftToCollect", battle->soulsLeftToCollect},
          {"totalSoulsToCollect", battle->totalSoulsToCollect},
          {"wavesCompletedOverTime", battle->wavesCompletedOverTime},
          {"waveArrayIndex", battle->waveArrayIndex},
          {"tutorialOver", battle->tutorialOver},
          {"reseedBattle", battle->reseedBattle},
          {"treeProgressBattle", battle->treeProgressBattle},
          {"enemies", enemies}};
}

json HeroState() {
  const game::PlayerStats* hero = game::PlayerStats::instance;
  if (hero == nullptr) return nullptr;
  // The ability objects the worn gear attached to the hero, by name.
  nlohmann::json abilities = nlohmann::json::array();
  for (const auto& child : hero->gameObject().children())
    if (const auto* ability = child->GetComponent<game::Ability>())
      abilities.push_back(ability->abilityName);
  return {{"health", hero->currentHealth.ToString()},
          {"maxHealth", hero->health.GetValue().ToString()},
          {"phyDmg", hero->phyDmg.GetValue().ToString()},
          {"magDmg", hero->magDmg.GetValue().ToString()},
          {"phyRes", hero->phyRes.GetValue().ToString()},
          {"magRes", hero->magRes.GetValue().ToString()},
          {"abilities", abilities}};
}

json SettingsState(engine::Engine& engine) {
  const game::Settings* settings = game::Settings::Instance(engine);
  if (settings == nullptr) return nullptr;
  return {{"musicEnabled", settings->musicEnabled}, {"sfxEnabled", settings->sfxEnabled}};
}

int SoulsInFlight(const engine::Engine& engine) {
  int count = 0;
  std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
    if (!o.removalPending() && o.GetComponent<game::Soul>() != nullptr) ++count;
    for (const auto& child : o.children()) visit(*child);
  };
  for (const engine::GameObject* root : engine.Roots()) visit(*root);
  return count;
}

// The worth of every ingot lying on the battlefield, in scene order. One
// dropped in the last frame has not drawn its worth yet and reads "0".
json IngotsOnGround(const engine::Engine& engine) {
  json amounts = json::array();
  std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
    if (o.removalPending()) return;
    if (const auto* ingot = o.GetComponent<game::IngotCollection>())
      amounts.push_back(ingot->amount.ToString());
    for (const auto& child : o.children()) visit(*child);
  };
  for (const engine::GameObject* root : engine.Roots()) visit(*root);
  return amounts;
}

json TreeState(const engine::Engine& engine) {
  const auto* manager = engine.FindObjectOfType<game::TreeImageManager>();
  if (manager == nullptr) return nullptr;
  json picture = nullptr;
  for (std::size_t i = 0; i < manager->treeImages.size(); ++i) {
    const engine::GameObject* image = manager->treeImages[i];
    if (image != nullptr && image->activeInHierarchy()) {
      picture = i;
      break;
    }
  }
  const auto* glow = engine.FindObjectOfType<game::TreeGlow>();
  return {{"activePicture", picture}, {"glowAlpha", glow != nullptr ? json(glow->alpha) : json()}};
}

json GearState(const game::Equipment& eq) {
  return {{"uid", eq.UID},
          {"tier", static_cast<int>(eq.tier)},
          {"tempLevel", eq.tempLevel.ToString()},
          {"permaLevel", eq.permaLevel.ToString()},
          {"tempUpgradeCost", eq.tempUpgradeCost.ToString()},
          {"currentTempUpgradeCost", eq.currentTempUpgradeCost.ToString()},
          {"permaUpgradeCost", eq.permaUpgradeCost.ToString()},
          {"currentPermaUpgradeCost", eq.currentPermaUpgradeCost.ToString()}};
}

json ItemState(const game::Item& item) {
  if (const auto* gear = dynamic_cast<const game::Equipment*>(&item)) return GearState(*gear);
  json out = {{"uid", item.UID}};
  if (const auto* relic = dynamic_cast<const game::Artifact*>(&item)) out["level"] = relic->level;
  return out;
}

json InventoryState() {
  const game::Inventory* inventory = game::Inventory::Instance();
  if (inventory == nullptr) return nullptr;
  json items = json::array();
  for (const auto& item : inventory->items)
    items.push_back(item != nullptr ? ItemState(*item) : json(nullptr));
  return items;
}

json RelicsState() {
  const game::ArtifactManager* manager = game::ArtifactManager::Instance();
  if (manager == nullptr) return nullptr;
  json rows = json::array();
  for (std::size_t i = 0; i < game::ArtifactManager::kRows; ++i) {
    const game::Artifact* relic =
        i < manager->currentArtifacts.size() ? manager->currentArtifacts[i].get() : nullptr;
    rows.push_back(relic == nullptr ? json(nullptr)
                                    : json{{"uid", relic->UID},
                                           {"level", relic->level},
                                           {"upgradeCost", relic->upgradeCost.ToString()}});
  }
  json relics = {{"currentArtifacts", rows},
                 {"artifactsOwned", manager->artifactsOwned},
                 {"maxArtifacts", manager->maxArtifacts}};
  if (const game::ArtifactStats* stats = game::ArtifactStats::Instance()) {
    relics["soulIncrease"] = stats->soulIncrease.GetFloatValue();
    relics["ingotIncrease"] = stats->ingotIncrease.GetFloatValue();
    relics["ritualUpgradeCostDecrease"] = stats->ritualUpgradeCostDecrease.GetFloatValue();
    relics["ritualUnlockCostDecrease"] = stats->ritualUnlockCostDecrease.GetFloatValue();
    relics["ritualTimeReductionDecrease"] = stats->ritualTimeReductionDecrease.GetFloatValue();
    relics["equipmentUpgradeSoulCostDecrease"] =
        stats->equipmentUpgradeSoulCostDecrease.GetFloatValue();
    relics["equipmentUpgradeIngotCostDecrease"] =
        stats->equipmentUpgradeIngotCostDecrease.GetFloatValue();
    relics["tierUpgradeCostDecrease"] = stats->tierUpgradeCostDecrease.GetFloatValue();
  }
  return relics;
}

json EquipmentState() {
  const game::EquipmentManager* manager = game::EquipmentManager::Instance();
  if (manager == nullptr) return nullptr;
  json slots = json::array();
  for (const auto& eq : manager->currentEquipment)
    slots.push_back(eq != nullptr ? GearState(*eq) : json(nullptr));
  return slots;
}

}  // namespace

json GameState(engine::Engine& engine) {
  json state;
  state["scene"] = engine.activeScene() != nullptr ? engine.activeScene()->number() : -1;
  if (const game::GameManager* manager = game::GameManager::instance) {
    state["souls"] = manager->playerInfo.souls.ToString();
    state["seeds"] = manager->playerInfo.seeds.ToString();
    state["ingots"] = manager->playerInfo.ingots.ToString();
    state["gameSpeed"] = manager->gameSpeed;
    state["gameSpeedDuration"] = manager->gameSpeedDuration;
    state["gameSpeedActive"] = manager->gameSpeedActive;
  } else {
    for (const char* key :
         {"souls", "seeds", "ingots", "gameSpeed", "gameSpeedDuration", "gameSpeedActive"})
      state[key] = nullptr;
  }
  state["timeScale"] = engine.time().timeScale();
  state["gameTime"] = engine.time().time();
  state["prefs"] = Preferences(engine.preferences());
  state["title"] = TitleState(engine);
  state["intro"] = IntroState(engine);
  state["loader"] = LoaderState(engine);
  state["battle"] = BattleState();
  state["hero"] = HeroState();
  state["settings"] = SettingsState(engine);
  state["inventory"] = InventoryState();
  state["relics"] = RelicsState();
  state["equipment"] = EquipmentState();
  state["soulsInFlight"] = SoulsInFlight(engine);
  state["tree"] = TreeState(engine);
  state["ingotsOnGround"] = IngotsOnGround(engine);
  return state;
}

json DescribeObject(const engine::GameObject& object) {
  json out = {{"name", object.name()},
              {"path", PathOf(object)},
              {"active", object.activeInHierarchy()},
              {"activeSelf", object.activeSelf()}};
  const auto* text = object.GetComponent<engine::Text>();
  out["text"] = text != nullptr ? json(text->text) : json(nullptr);
  if (const auto* image = object.GetComponent<engine::Image>()) {
    out["image"] = {{"sprite", image->sprite},
                    {"color", ColorJson(image->color)},
                    {"enabled", image->enabled()}};
  } else {
    out["image"] = nullptr;
  }
  const auto* slider = object.GetComponent<engine::Slider>();
  out["slider"] = slider != nullptr ? json(slider->value()) : json(nullptr);
  if (const auto* button = object.GetComponent<engine::Button>()) {
    out["button"] = {{"interactable", button->interactable},
                     {"enabled", button->enabled()},
                     {"handlers", button->listenerCount()},
                     {"acceptsTouch", engine::Engine::AcceptsTouch(object)}};
  } else {
    out["button"] = nullptr;
  }
  return out;
}

json DumpScene(engine::Engine& engine) {
  json roots = json::array();
  for (const engine::GameObject* root : engine.Roots()) roots.push_back(TreeOf(*root));
  return {{"scene", engine.activeScene() != nullptr ? engine.activeScene()->number() : -1},
          {"roots", roots}};
}

}  // namespace app
