#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/GameManager.h"
#include "core/ShownText.h"
#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// The header: the three balances, the stage, the kills, the tree level and
// the time left of the speed boost, refreshed every frame.
class UI : public engine::ComponentOf<UI> {
 public:
  static constexpr std::string_view kTypeName = "UI";

  // What the header shows of the battle.
  struct BattleProgress {
    int stageNumber = 0;
    int kills = 0;
    int treeProgression = 0;
  };
  // Asked each frame; empty while there is no battle. The battle hands
  // itself in when it is built, so the interface never reaches into it.
  using BattleProgressSource = std::function<std::optional<BattleProgress>()>;

  engine::Text* seeds = nullptr;
  engine::Text* ingots = nullptr;
  engine::Text* souls = nullptr;
  engine::Text* stageNumberText = nullptr;
  engine::Text* killsText = nullptr;
  engine::Text* treeProgressionText = nullptr;
  engine::Text* gameSpeedDurationText = nullptr;
  GameManager* gameManager = nullptr;  // GameManager::instance at start
  BattleProgressSource battleProgress;
  float speedDuration = 0;  // real seconds of boost left

  // Takes the game manager's instance.
  void Start() override;
  // The boost time as "mm:ss" (hours left out), the balances in letter
  // notation, the stage, kills and tree level as whole numbers. Texts whose
  // source is missing keep what they show.
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  ShownText<engine::LargeNumber> shownSeeds_, shownIngots_, shownSouls_;
  ShownText<std::int64_t> shownSpeed_;  // keyed on the whole seconds shown
  ShownText<int> shownStage_, shownKills_, shownTree_;
};

}  // namespace game
