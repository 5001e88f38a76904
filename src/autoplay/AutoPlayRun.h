#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/FirstMeetings.h"
#include "autoplay/PlayerProfile.h"
#include "autoplay/RunRecorder.h"
#include "autoplay/Strategy.h"

namespace engine {
class Engine;
class FakeClock;
}  // namespace engine

namespace autoplay {

// What a run needs of the application the bot plays in.
struct Application {
  // Closes the game as a player does (its quit calls run, the save is
  // written).
  std::function<void()> quit;
  // Starts it again, on the same data folder and clock; the engine of the
  // game now running.
  std::function<engine::Engine&()> launch;
  // The game's state as the runner's `state` prints it; empty: no `first`
  // and `offline` events are recorded.
  std::function<nlohmann::json(engine::Engine&)> state;
};

// A game played by the bot over sessions of a player's clock, in frames of
// 1/60 s, and its record.
class AutoPlayRun {
 public:
  static constexpr int kFramesPerSecond = 60;

  AutoPlayRun(Strategy strategy, AutoPlayer::GoBack goBack);

  AutoPlayer& bot() { return bot_; }

  // Plays the `sessions` (seconds of the player's clock, in order, the first
  // starting at 0 or later) of the game `engine` runs, the wall clock
  // `clock` moving with each frame and across the time away between
  // sessions, the bot looking after each frame; between two sessions the
  // game is quit and launched again through `app`. A bar on `progress`
  // shows how far the clock is unless `quiet`. The record ends with the
  // last frame.
  void Play(engine::Engine& engine, engine::FakeClock& clock,
            const std::vector<PlaySession>& sessions, const Application& app,
            std::ostream& progress, bool quiet);
  // Writes the record into `folder`; see RunRecorder::Write.
  std::optional<std::string> Write(const std::filesystem::path& folder, double wallSeconds) const;

 private:
  // Records what the game shows for the first time, and what the time away
  // paid if its window is up.
  void LookForFirsts(engine::Engine& engine, const Application& app, double second);
  void RecordTimeAway(engine::Engine& engine, const Application& app, double second);

  RunRecorder record_;
  AutoPlayer bot_;
  FirstMeetings meetings_;
};

}  // namespace autoplay
