#include "app/GameSession.h"

#include "app/ClockView.h"
#include "app/SceneCatalog.h"
#include "battle/GameAssets.h"
#include "core/GameEvents.h"

namespace app {

GameSession::GameSession(SessionOptions options, const engine::WallClock& clock, AudioFactory audio,
                         const std::filesystem::path& contentDir)
    : options_(std::move(options)),
      content_(GameContent::Load(contentDir)),
      clock_(clock),
      audio_(std::move(audio)) {
  content_.battleTemplates = std::make_unique<game::BattleTemplates>(content_.battle);
}

GameSession::~GameSession() {
  TearDown();
}

void GameSession::Launch() {
  if (running()) Quit();
  engine::EngineSetup setup;
  setup.dataDir = options_.dataDir;
  setup.clock = std::make_unique<ClockView>(clock_);
  setup.audio = audio_();
  setup.seed = options_.seed;
  engine_ = std::make_unique<engine::Engine>(std::move(setup));
  RegisterScenes(*engine_, content_);
  game::GameAssets::SetLoader(
      [this] { return game::BattleTemplates::MakeGameAssets(content_.battle); });
  engine_->LoadScene(options_.startScene);
}

void GameSession::Quit() {
  if (!running()) return;
  engine_->Quit();
  TearDown();
}

void GameSession::TearDown() {
  engine_.reset();
  // What a process keeps in its statics ends with it.
  game::GameEvents::Reset();
  game::GameAssets::Reset();
}

}  // namespace app
