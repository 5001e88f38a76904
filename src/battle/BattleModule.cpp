/*
 * Ties the battle to the rest of the program. LoadContent reads the content and builds the
 * templates from it, and the later steps depend on both. Build works in two passes over the game
 * scene: the world pass creates the battlefield and publishes its parts, and the features pass
 * looks up the published gear to join it to the items and gives the header its source of progress.
 * State reports and the stage command find the live battle and hero through their static
 * instances, so they also answer when a scene has neither.
 */
#include "battle/BattleModule.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "battle/Ability.h"
#include "battle/BattleManager.h"
#include "battle/Battlefield.h"
#include "battle/EnemyStats.h"
#include "battle/HeroGear.h"
#include "battle/PlayerStats.h"
#include "core/QuotedWord.h"
#include "core/StrictNumbers.h"
#include "items/EquipmentItemPopupWindow.h"
#include "items/EquipmentManager.h"
#include "items/ItemsModule.h"
#include "ui/GameAssets.h"
#include "ui/UI.h"

namespace game {
namespace {

using nlohmann::json;

// Only groundSpawn is walked, because LoadStageRoutine places every enemy there. The list can be
// shorter than soulsLeftToCollect: the count is set at once when a stage loads, while the enemies
// follow one by one with a random wait of up to a second between them.
json BattleState() {
  const BattleManager* battle = BattleManager::instance;
  if (battle == nullptr) return nullptr;
  json enemies = json::array();
  if (battle->groundSpawn != nullptr) {
    for (const auto& child : battle->groundSpawn->children()) {
      // A destroyed enemy can still be among the children, so without this test a report taken
      // just after a load would list the previous stage's enemies.
      if (child->removalPending()) continue;
      const auto* stats = child->GetComponent<EnemyStats>();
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
  const PlayerStats* hero = PlayerStats::instance;
  if (hero == nullptr) return nullptr;
  // The ability objects the worn gear attached to the hero, by name.
  json abilities = json::array();
  for (const auto& child : hero->gameObject().children())
    if (const auto* ability = child->GetComponent<Ability>())
      abilities.push_back(ability->abilityName);
  json state = {{"health", hero->currentHealth.ToString()}, {"abilities", abilities}};
  // These keys are added to the object built above, so a table row whose stateKey were "health" or
  // "abilities" would replace that entry.
  for (const HeroStatNames& stat : kHeroStats)
    state[stat.stateKey] = hero->StatOf(stat.stat).GetValue().ToString();
  return state;
}

bool Stage(const RunnerCommand::Words& words, engine::Engine&, std::string& error) {
  const std::optional<long long> stage = ParseInteger(words[1]);
  // The range is checked while the value is still a long long, so the cast to int below cannot
  // overflow. Stage 0 is accepted: it has no enemies, so once the tutorial is over the next Update
  // counts it as won and moves on to stage 1.
  if (!stage || *stage < 0 || *stage > BattleManager::kLastStage) {
    error = QuotedWord(words[1]) + " is not a stage number (0 to " +
            std::to_string(BattleManager::kLastStage) + ")";
    return false;
  }
  BattleManager* battle = BattleManager::instance;
  if (battle == nullptr) {
    error = "this scene has no battle";
    return false;
  }
  // LoadStage takes no argument and reads stageNumber, so the number must be set first. Jumping
  // ahead also raises highestStageReached, but jumping back does not lower it.
  battle->stageNumber = static_cast<int>(*stage);
  battle->LoadStage();
  return true;
}

}  // namespace

// BattleTemplates keeps a reference to content_ and builds its enemies in its constructor, so the
// content must be filled in before the templates are made.
void BattleModule::LoadContent(const std::filesystem::path& contentDir) {
  content_ = BattleContent::Load(contentDir);
  templates_ = std::make_unique<BattleTemplates>(content_);
}

void BattleModule::ListAchievementSources(AchievementSources& sources) const {
  sources.push_back(
      {content_.waveAchievementID, "content/battle/stages.json: waveAchievement.achievementID"});
}

void BattleModule::OnLaunch(engine::Engine&) {
  // The loader captures this module and reads content_ when it is called, so the module has to
  // outlive it.
  GameAssets::SetLoader([this] { return BattleTemplates::MakeGameAssets(content_); });
}

void BattleModule::Build(SceneBuild& build) {
  if (build.Is(kGameScene, BuildStep::World)) {
    const BattlefieldParts field = BuildBattlefield(build.scene, content_, *templates_);
    build.parts.Publish(field.battle);
    build.parts.Publish(field.heroGear);
    build.parts.Publish(*templates_);
    return;
  }
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  // The header shows the battle's progress, and the gear is worn by the hero.
  if (UI* header = build.parts.Find<UI>()) {
    // The instance is looked up at each call rather than captured, so the header never holds on to
    // a manager whose scene has gone.
    header->battleProgress = []() -> std::optional<UI::BattleProgress> {
      const BattleManager* battle = BattleManager::instance;
      if (battle == nullptr) return std::nullopt;
      return UI::BattleProgress{battle->stageNumber, battle->kills, battle->GetTreeProgression()};
    };
  }
  const ItemParts* items = build.parts.Find<ItemParts>();
  if (items == nullptr) return;
  HeroGear* gear = build.parts.Find<HeroGear>();
  // Assigned even when no gear was published, which leaves the equipment with a null wearer.
  items->equipment.wearer = gear;
  // Swaps are weighed against the hero's own totals.
  if (const auto* hero = gear != nullptr ? gear->gameObject().GetComponent<PlayerStats>() : nullptr)
    items->comparison.playerStats = {&hero->health, &hero->phyDmg, &hero->phyRes, &hero->magDmg,
                                     &hero->magRes};
}

// Both keys are written at every report; their value is null when the scene has no battle or no
// hero.
void BattleModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  state["battle"] = BattleState();
  state["hero"] = HeroState();
}

void BattleModule::AddCommands(RunnerCommands& commands) {
  commands["stage"] = {"stage N", 1, 1, Stage};
}

}  // namespace game
