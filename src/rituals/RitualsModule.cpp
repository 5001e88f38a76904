/*
 * Puts the rituals feature into the game scene and reports it as JSON. The content has to be
 * loaded first, since both the achievement list and the scene build read it from content_. The
 * build fills panels that were published earlier, then wires a manager to the new rows and
 * publishes it in turn. The state report takes nothing from the module itself: it finds the live
 * manager through its static instance and reads each row together with its bar.
 */
#include "rituals/RitualsModule.h"

#include <nlohmann/json.hpp>

#include "platform/PanelGroup.h"
#include "platform/Scene.h"
#include "rituals/RitualManager.h"
#include "rituals/RitualPanel.h"
#include "rituals/RitualProgressBar.h"
#include "ui/PanelsManager.h"

namespace game {
namespace {

using nlohmann::json;

engine::GameObject* ObjectOf(engine::PanelGroup* group) {
  return group != nullptr ? &group->gameObject() : nullptr;
}

std::string TextOf(const engine::Text* field) {
  return field != nullptr ? field->text : std::string();
}

// The large numbers go out as strings and the timer values as plain JSON numbers. A row without a
// bar reports isUpgrading as false and null for both timer values, so every key is present either
// way.
json RowState(const RitualDisplay& row) {
  const RitualProgressBar* bar = row.gameObject().GetComponentInChildren<RitualProgressBar>(true);
  return {{"ritualName", row.ritual != nullptr ? row.ritual->ritualName : std::string()},
          {"currentRitualLevel", row.currentRitualLevel.ToString()},
          {"currentRitualCost", row.currentRitualCost.ToString()},
          {"currentRitualIncomeIncrease", row.currentRitualIncomeIncrease.ToString()},
          {"currentIncomeAmount", row.currentIncomeAmount.ToString()},
          {"currentUnlockCost", row.currentUnlockCost.ToString()},
          {"currentRitualTime", row.currentRitualTime},
          {"isUnlocked", row.isUnlocked},
          {"isUpgrading", bar != nullptr && bar->isUpgrading},
          {"currentDuration", bar != nullptr ? json(bar->currentDuration) : json(nullptr)},
          {"timeToUpgrade", bar != nullptr ? json(bar->timeToUpgrade) : json(nullptr)},
          {"ritualTimeText", TextOf(row.ritualTime)},
          {"ritualCostText", TextOf(row.ritualCost)},
          {"incomeIncreaseText", TextOf(row.incomeIncrease)},
          {"incomeIncreaseLabelText", TextOf(row.incomeIncreaseLabel)},
          {"incomeAmountText", TextOf(row.incomeAmount)},
          {"ritualLevelText", TextOf(row.ritualLevel)},
          {"unlockCostText", TextOf(row.unlockCost)}};
}

}  // namespace

void RitualsModule::LoadContent(const std::filesystem::path& contentDir) {
  content_ = RitualContent::Load(contentDir);
}

void RitualsModule::ListAchievementSources(AchievementSources& sources) const {
  // The index goes into the source text, so the third id is traced to achievementID[2] in the
  // JSON.
  for (std::size_t p = 0; p < content_.achievementID.size(); ++p)
    sources.push_back({content_.achievementID[p],
                       "content/rituals/rituals.json: achievementID[" + std::to_string(p) + "]"});
}

void RitualsModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  const PanelsManager* panels = build.parts.Find<PanelsManager>();
  engine::GameObject* panel = panels != nullptr ? ObjectOf(panels->ritualsPanel) : nullptr;
  engine::GameObject* strip = panels != nullptr ? ObjectOf(panels->ritualsButtonsPanel) : nullptr;
  // Without a panel there are no rows, yet the manager below is still created and published, with
  // a null parent.
  engine::GameObject* rows = panel != nullptr ? &BuildRitualRows(*panel, content_) : nullptr;
  if (strip != nullptr) BuildRitualAmountButtons(*strip, content_.amounts);
  // Wired asleep: the manager gathers its rows when it wakes, after the
  // rows' bars, so that at a reseed it writes the rows' times last.
  engine::GameObject& holder = build.scene.CreateObject("RitualManager");
  holder.SetActive(false);
  auto& manager = holder.AddComponent<RitualManager>();
  manager.ritualDisplayParent = rows;
  manager.amountButtonsPanel = strip;
  holder.SetActive(true);
  build.parts.Publish(manager);
}

// Both keys are written even without a manager, as null, which tells "no manager" apart from an
// empty list of rows.
void RitualsModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  const RitualManager* manager = RitualManager::instance;
  if (manager == nullptr) {
    state["rituals"] = nullptr;
    state["ritualAmount"] = nullptr;
    return;
  }
  json rows = json::array();
  // Null entries are skipped, so an index in the report can be lower than the row's index in
  // ritualDisplays.
  for (const RitualDisplay* row : manager->ritualDisplays)
    if (row != nullptr) rows.push_back(RowState(*row));
  state["rituals"] = rows;
  state["ritualAmount"] = manager->numberOfUpgrades.ToString();
}

}  // namespace game
