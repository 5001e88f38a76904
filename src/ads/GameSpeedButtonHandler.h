#pragma once

#include <string>

#include "platform/AdService.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// The speed boost: its offer window, and the ad whose end, whatever its
// result, runs the game at double speed for 900 real seconds.
class GameSpeedButtonHandler : public engine::ComponentOf<GameSpeedButtonHandler>,
                               public engine::AdListener {
 public:
  static constexpr std::string_view kTypeName = "GameSpeedButtonHandler";
  static constexpr float kBoostSeconds = 900;

  std::string mySurfacingId = "gameSpeedReward";
  engine::GameObject* gameSpeedWindow = nullptr;
  // In the window: how long the boost running has left (a break starts it
  // over), empty while none runs. May be null.
  engine::Text* boostLeftText = nullptr;

  GameSpeedButtonHandler() = default;
  // A copy listens for itself once it starts.
  GameSpeedButtonHandler(const GameSpeedButtonHandler& other)
      : ComponentOf(other),
        mySurfacingId(other.mySurfacingId),
        gameSpeedWindow(other.gameSpeedWindow),
        boostLeftText(other.boostLeftText) {}

  // Opens the offer window.
  void ShowIncreaseGameSpeedWindow();
  // Shows the ad when the service is ready for it; otherwise nothing happens.
  void IncreaseGameSpeedTwo();
  // A tenfold boost for 900 s without an ad.
  void IncreaseGameSpeedTen();

  // Any result of this handler's placement starts (or restarts) the
  // double-speed boost at once; other placements are not its own.
  void OnAdFinished(const std::string& placement, engine::AdResult result) override;

  void Start() override;
  // Keeps the time left up to date while the window is open.
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override {
    map.Remap(gameSpeedWindow);
    map.Remap(boostLeftText);
  }

 private:
  void Boost(float speed);
  void WriteBoostLeft();

  bool listening_ = false;
};

}  // namespace game
