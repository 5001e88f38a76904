#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/GameModules.h"
#include "core/RunScope.h"
#include "platform/AdService.h"
#include "platform/AudioBackend.h"
#include "platform/Engine.h"
#include "platform/WallClock.h"

namespace app {

struct SessionOptions {
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  int startScene = 0;
  // Off only for a simulated session whose data folder is thrown away: the
  // files skip their disk flushes (see engine::EngineSetup::durableWrites).
  bool durableWrites = true;
  // Where the data folder's files live when not on the disk; each launch
  // finds what the one before left (see engine::EngineSetup::files).
  std::shared_ptr<engine::FileStore> files = nullptr;
};

// One run of the application after another in the same data folder: a
// launch makes a fresh engine with the game's scenes, as a new process would;
// a quit runs the quit calls and tears everything down.
class GameSession {
 public:
  using AudioFactory = std::function<std::unique_ptr<engine::AudioBackend>()>;
  using AdFactory = std::function<std::unique_ptr<engine::AdService>()>;

  // `clock` must outlive the session. Reads the content of this build, or
  // of `contentDir`; throws game::ContentError when it is broken.
  GameSession(SessionOptions options, const engine::WallClock& clock, AudioFactory audio,
              const std::filesystem::path& contentDir = GameModules::DefaultContentFolder());
  ~GameSession();

  // Every launch from now on makes its ad service with `ads`; without one
  // (as at first) no ad is ever ready.
  void UseAds(AdFactory ads) { ads_ = std::move(ads); }

  // Starts the application at the start scene; quits a running one first.
  void Launch();
  // Runs the quit calls and ends the application.
  void Quit();

  bool running() const { return engine_ != nullptr; }
  engine::Engine& engine() { return *engine_; }
  const GameModules& modules() const { return modules_; }
  const SessionOptions& options() const { return options_; }

 private:
  void TearDown();

  SessionOptions options_;
  GameModules modules_;
  const engine::WallClock& clock_;
  AudioFactory audio_;
  AdFactory ads_;
  // What the game keeps in statics lives as long as one launch.
  std::optional<game::RunScope> run_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
