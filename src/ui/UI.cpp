#include "ui/UI.h"

#include <cstdint>
#include <string>

#include "core/Notations.h"
#include "platform/TimeSpan.h"

namespace game {

void UI::Start() {
  gameManager = GameManager::instance;
}

void UI::Update() {
  // Read from the instance each frame: a boost bought elsewhere shows at once.
  if (GameManager::instance != nullptr) {
    speedDuration = GameManager::instance->gameSpeedDuration;
    // The text shows whole seconds only (ticks dropped toward zero), so
    // those are what it is made from: the boost counts down every frame.
    const engine::TimeSpan left = engine::TimeSpan::FromSeconds(speedDuration);
    const std::int64_t wholeSeconds = left.Ticks() / engine::TimeSpan::kTicksPerSecond;
    shownSpeed_.Show(gameSpeedDurationText, wholeSeconds,
                     [&] { return left.FormatMinutesSeconds(); });
  }
  if (gameManager != nullptr) {
    const PlayerInfo& balances = gameManager->playerInfo;
    const auto show = [](engine::Text* field, const engine::LargeNumber& balance,
                         ShownText<engine::LargeNumber>& shown) {
      shown.Show(field, balance, [&] { return Notations::Notation(balance); });
    };
    show(seeds, balances.seeds, shownSeeds_);
    show(ingots, balances.ingots, shownIngots_);
    show(souls, balances.souls, shownSouls_);
  }
  const std::optional<BattleProgress> battle =
      battleProgress ? battleProgress() : std::optional<BattleProgress>{};
  if (battle) {
    const auto count = [](int value) { return [value] { return std::to_string(value); }; };
    shownStage_.Show(stageNumberText, battle->stageNumber, count(battle->stageNumber));
    shownKills_.Show(killsText, battle->kills, count(battle->kills));
    shownTree_.Show(treeProgressionText, battle->treeProgression, count(battle->treeProgression));
  }
}

void UI::RemapReferences(const engine::ReferenceMap& map) {
  for (engine::Text** field : {&seeds, &ingots, &souls, &stageNumberText, &killsText,
                               &treeProgressionText, &gameSpeedDurationText})
    map.Remap(*field);
  map.Remap(gameManager);
}

}  // namespace game
