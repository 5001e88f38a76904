#include "ui/UI.h"

#include <cstdint>
#include <string>

#include "core/Notations.h"
#include "platform/TimeSpan.h"

namespace game {
namespace {

// Writes what `make` gives for `source` unless the field still shows it.
template <class Source, class Make>
void ShowFrom(engine::Text* field, const Source& source, std::optional<UI::Shown<Source>>& shown,
              Make make) {
  if (field == nullptr) return;
  const NotationStyle style = Notations::style();
  if (shown && shown->source == source && shown->style == style && field->text == shown->text)
    return;
  shown = UI::Shown<Source>{source, style, make()};
  field->text = shown->text;
}

void ShowBalance(engine::Text* field, const engine::LargeNumber& balance,
                 std::optional<UI::Shown<engine::LargeNumber>>& shown) {
  ShowFrom(field, balance, shown, [&] { return Notations::Notation(balance); });
}

}  // namespace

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
    ShowFrom(gameSpeedDurationText, wholeSeconds, shownSpeed_,
             [&] { return left.FormatMinutesSeconds(); });
  }
  if (gameManager != nullptr) {
    const PlayerInfo& balances = gameManager->playerInfo;
    ShowBalance(seeds, balances.seeds, shownSeeds_);
    ShowBalance(ingots, balances.ingots, shownIngots_);
    ShowBalance(souls, balances.souls, shownSouls_);
  }
  const std::optional<BattleProgress> battle =
      battleProgress ? battleProgress() : std::optional<BattleProgress>{};
  if (battle) {
    const auto count = [](int value) { return [value] { return std::to_string(value); }; };
    ShowFrom(stageNumberText, battle->stageNumber, shownStage_, count(battle->stageNumber));
    ShowFrom(killsText, battle->kills, shownKills_, count(battle->kills));
    ShowFrom(treeProgressionText, battle->treeProgression, shownTree_,
             count(battle->treeProgression));
  }
}

void UI::RemapReferences(const engine::ReferenceMap& map) {
  for (engine::Text** field : {&seeds, &ingots, &souls, &stageNumberText, &killsText,
                               &treeProgressionText, &gameSpeedDurationText})
    map.Remap(*field);
  map.Remap(gameManager);
}

}  // namespace game
