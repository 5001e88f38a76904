#pragma once

#include <string>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// The prestige reset: once the battle allows it, the reseed window shows
// what the run is worth in ingots (for the stage, for the kills, and the
// relic bonus on both); confirming raises the game-wide reset and then pays.
class ReseedManager : public engine::ComponentOf<ReseedManager> {
 public:
  static constexpr std::string_view kTypeName = "ReseedManager";

  bool canReseed = false;  // not saved: every launch waits for the battle's permission
  engine::LargeNumber stageIngots;
  engine::LargeNumber killsIngots;
  engine::LargeNumber artifactIngots;
  engine::LargeNumber finalIngots;  // what the next reseed pays
  engine::GameObject* reseedWindow = nullptr;
  engine::Image* reseedFadePanel = nullptr;  // authored; no operation uses it
  engine::Image* reseedImage = nullptr;      // authored; no operation uses it
  engine::Text* stageNumberText = nullptr;
  engine::Text* stageIngotsText = nullptr;
  engine::Text* killsNumberText = nullptr;
  engine::Text* killsIngotsText = nullptr;
  engine::Text* artifactIncreaseText = nullptr;
  engine::Text* artifactIngotsText = nullptr;
  engine::Text* finalText = nullptr;
  engine::Text* finalIngotsText = nullptr;
  engine::GameObject* reseedButton = nullptr;  // the window's confirm control
  engine::GameObject* cancelButton = nullptr;
  // The control that opens the window; shown exactly while a reseed is allowed.
  engine::GameObject* openControl = nullptr;

  // The battle allows a reseed (hears canReseedEvent).
  void CanReseed();
  // Opens the window and fills it with the run's worth now; does nothing
  // while a reseed is not allowed.
  void PromptReseedWindow();
  // Raises performReseedEvent, ends the permission, then pays finalIngots
  // as the window was last filled.
  void InitializeReseed();

  // The window's texts. The ingot getters also store their amount, and each
  // uses the amounts stored before it, so they run in this order.
  std::string GetStageNumberText() const;
  std::string GetStageNumberIngotsText();
  std::string GetKillsText() const;
  std::string GetKillsIngotsText();
  std::string GetArtifactText() const;
  std::string GetArtifactIngotText();

  // Subscribes before the first frame, so that a stage loaded at once is heard.
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // The amounts the window was filled with, written in the chosen notation.
  void WriteIngots();

  Subscription permission_;
  Subscription notation_;
};

}  // namespace game
