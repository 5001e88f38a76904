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
  const std::optional<BattleProgress> battle =
      battleProgress ? battleProgress() : std::optional<BattleProgress>{};
  if (battle) {
    Show(stageNumberText, std::to_string(battle->stageNumber));
    Show(killsText, std::to_string(battle->kills));
    Show(treeProgressionText, std::to_string(battle->treeProgression));
  }
}

void UI::RemapReferences(const engine::ReferenceMap& map) {
  for (engine::Text** field : {&seeds, &ingots, &souls, &stageNumberText, &killsText,
                               &treeProgressionText, &gameSpeedDurationText})
    map.Remap(*field);
  map.Remap(gameManager);
}

}  // namespace game
