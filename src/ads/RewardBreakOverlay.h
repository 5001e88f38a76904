#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

class RewardBreak;

// The full-screen reward break the desktop's ad service shows: a few calm
// lines and a countdown of real seconds, with a close button. It opens when
// the engine's RewardBreak starts a break and ends the break: finished when
// the countdown runs out, skipped when closed early; a scripted break ends
// with its chosen result in the frame after it opened. With another ad
// service it never opens.
class RewardBreakOverlay : public engine::ComponentOf<RewardBreakOverlay> {
 public:
  static constexpr std::string_view kTypeName = "RewardBreakOverlay";
  static constexpr float kBreakSeconds = 5;

  engine::GameObject* overlay = nullptr;  // shown while a break is under way
  engine::Text* countdownText = nullptr;
  float remaining = 0;  // real seconds left of the countdown

  // The player closes the break before its end.
  void Close();
  bool open() const { return open_; }

  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  RewardBreak* Service() const;
  void Open();
  void Hide();
  void WriteCountdown();

  bool open_ = false;
  long openedFrame_ = 0;
};

}  // namespace game
