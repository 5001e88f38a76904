#include "ui/UI.h"

#include <string>
#include <utility>

#include "core/Notations.h"
#include "platform/TimeSpan.h"

namespace game {
namespace {

void Show(engine::Text* field, std::string value) {
  if (field != nullptr) field->text = std::move(value);
}

}  // namespace

void UI::Start() {
  gameManager = GameManager::instance;
  battleManager = BattleManager::instance;
}

void UI::Update() {
  // Read from the instance each frame: a boost bought elsewhere shows at once.
  if (GameManager::instance != nullptr) {
    speedDuration = GameManager::instance->gameSpeedDuration;
    Show(gameSpeedDurationText,
         engine::TimeSpan::FromSeconds(speedDuration).FormatMinutesSeconds());
  }
  if (gameManager != nullptr) {
    const PlayerInfo& balances = gameManager->playerInfo;
    Show(seeds, Notations::Notation(balances.seeds));
    Show(ingots, Notations::Notation(balances.ingots));
    Show(souls, Notations::Notation(balances.souls));
  }
  if (battleManager != nullptr) {
    Show(stageNumberText, std::to_string(battleManager->stageNumber));
    Show(killsText, std::to_string(battleManager->kills));
    Show(treeProgressionText, std::to_string(battleManager->GetTreeProgression()));
  }
}

void UI::RemapReferences(const engine::ReferenceMap& map) {
  for (engine::Text** field : {&seeds, &ingots, &souls, &stageNumberText, &killsText,
                               &treeProgressionText, &gameSpeedDurationText})
    map.Remap(*field);
  map.Remap(gameManager);
  map.Remap(battleManager);
}

}  // namespace game
