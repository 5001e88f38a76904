#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "autoplay/RunRecorder.h"
#include "autoplay/Strategy.h"

namespace engine {
class Engine;
class FakeClock;
}  // namespace engine

namespace autoplay {

// A game played by the bot for a given time of play, in frames of 1/60 s,
// and its record.
class AutoPlayRun {
 public:
  static constexpr int kFramesPerSecond = 60;

  AutoPlayRun(Strategy strategy, AutoPlayer::GoBack goBack);

  // Plays `seconds` of the game `engine` runs, the wall clock `clock` moving
  // with each frame, and the bot looking after each; a bar on `progress`
  // shows how far it is unless `quiet`. The record ends with the last frame.
  void Play(engine::Engine& engine, engine::FakeClock& clock, double seconds,
            std::ostream& progress, bool quiet);
  // Writes the record into `folder`; see RunRecorder::Write.
  std::optional<std::string> Write(const std::filesystem::path& folder, double wallSeconds) const;

 private:
  RunRecorder record_;
  AutoPlayer bot_;
};

}  // namespace autoplay
