/*
 * Runs the game as a series of launches, each with a new engine and run scope, while the loaded
 * modules, the options and the clock carry over. A launch over a running game quits it first.
 */
#include "app/GameSession.h"

#include "app/ClockView.h"

namespace app {

GameSession::GameSession(SessionOptions options, const engine::WallClock& clock, AudioFactory audio,
                         const std::filesystem::path& contentDir)
    : options_(std::move(options)), modules_(contentDir), clock_(clock), audio_(std::move(audio)) {}

GameSession::~GameSession() {
  TearDown();
}

void GameSession::Launch() {
  if (running()) Quit();
  engine::EngineSetup setup;
  setup.dataDir = options_.dataDir;
  setup.clock = std::make_unique<ClockView>(clock_);
  setup.audio = audio_();
  if (ads_) setup.ads = ads_();
  setup.seed = options_.seed;
  setup.durableWrites = options_.durableWrites;
  setup.files = options_.files;
  run_.emplace();
  engine_ = std::make_unique<engine::Engine>(std::move(setup));
  modules_.Launch(*engine_);
  engine_->LoadScene(options_.startScene);
}

void GameSession::Quit() {
  if (!running()) return;
  engine_->Quit();
  TearDown();
}

void GameSession::TearDown() {
  // After Quit the engine is already gone, so the destructor's call skips the modules; otherwise
  // they are told while the engine still exists.
  if (engine_ != nullptr) modules_.TearDown();
  engine_.reset();
  // What a process keeps in its statics ends with it.
  run_.reset();
}

}  // namespace app
