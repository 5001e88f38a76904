/*
 * Turns the end of the speed ad into a boost whose state GameManager holds. IncreaseGameSpeedTwo
 * only asks for the ad; the boost begins when OnAdFinished hears this handler's placement, which
 * needs the registration made in Start. The time left is read back from GameManager for the offer
 * window.
 */
#include "ads/GameSpeedButtonHandler.h"

#include <string>
#include <utility>

#include "core/Durations.h"
#include "core/GameManager.h"
#include "platform/Engine.h"

namespace game {

void GameSpeedButtonHandler::ShowIncreaseGameSpeedWindow() {
  // Written before the window shows, so that it never opens with an old time.
  WriteBoostLeft();
  if (gameSpeedWindow != nullptr) gameSpeedWindow->SetActive(true);
}

void GameSpeedButtonHandler::Update() {
  if (gameSpeedWindow != nullptr && gameSpeedWindow->activeSelf()) WriteBoostLeft();
}

void GameSpeedButtonHandler::WriteBoostLeft() {
  if (boostLeftText == nullptr) return;
  const GameManager* game = GameManager::instance;
  std::string text;
  if (game != nullptr && game->gameSpeedActive && game->gameSpeedDuration > 0)
    text = "The boost running has " + Durations::Text(game->gameSpeedDuration) + " left";
  // Assigned only on a change, since Update comes here each frame while the window is open.
  if (boostLeftText->text != text) boostLeftText->text = std::move(text);
}

void GameSpeedButtonHandler::IncreaseGameSpeedTwo() {
  engine::AdService& ads = engine().ads();
  if (ads.IsReady(mySurfacingId)) ads.Show(mySurfacingId);
}

void GameSpeedButtonHandler::IncreaseGameSpeedTen() {
  Boost(10);
}

void GameSpeedButtonHandler::OnAdFinished(const std::string& placement, engine::AdResult) {
  if (placement != mySurfacingId) return;
  Boost(2);
  engine().time().SetTimeScale(2);
}

// A boost already running is replaced: its time starts again.
void GameSpeedButtonHandler::Boost(float speed) {
  GameManager* manager = GameManager::instance;
  if (manager == nullptr) return;
  manager->gameSpeedActive = true;
  manager->gameSpeed = speed;
  manager->gameSpeedDuration = kBoostSeconds;
}

void GameSpeedButtonHandler::Start() {
  engine().ads().AddListener(*this);
  listening_ = true;
}

void GameSpeedButtonHandler::OnDestroy() {
  // An object destroyed before its Start never registered, so there is nothing to remove.
  if (listening_) engine().ads().RemoveListener(*this);
  listening_ = false;
}

}  // namespace game
