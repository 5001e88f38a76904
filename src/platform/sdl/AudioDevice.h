#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"

struct Mix_Chunk;

namespace engine::sdl {

// The sound device, shared by the audio backends of successive engines:
// clips (content paths) are loaded once and kept; effects play on whatever
// channel is free, each looping play on a channel of its own. Without a
// device everything stays silent and the game goes on.
class AudioDevice {
 public:
  using Warn = std::function<void(const std::string&)>;
  // Channels kept for looping plays (music, ambience); effects use the others.
  static constexpr int kLoopChannels = 8;
  static constexpr int kEffectChannels = 24;

  // Opens the device; when there is none, `log` receives a warning and the
  // device stays silent. Clips are paths relative to `contentDir` (an
  // absolute path is taken as is).
  AudioDevice(std::filesystem::path contentDir, Log& log);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // Whether a device was opened: false means every play is silent.
  bool available() const { return open_; }

  // Plays `clip` once at `volume` (0 to 1) on a free effect channel; dropped
  // when all are busy. A clip that cannot be loaded is reported to `warn`
  // once (naming its path) and never plays.
  void PlayEffect(const std::string& clip, float volume, const Warn& warn);
  // Starts `clip` looping on a loop channel of its own; the channel, or -1
  // when nothing plays (no device, a bad clip, all loop channels busy).
  int StartLoop(const std::string& clip, float volume, const Warn& warn);
  // Ends the looping play on `channel`, which becomes free.
  void StopLoop(int channel);
  // The loop on `channel` goes on at `volume` (0 to 1).
  void SetLoopVolume(int channel, float volume);
  // Whether sound comes from `channel` now.
  bool Playing(int channel) const;

 private:
  Mix_Chunk* Clip(const std::string& clip, const Warn& warn);

  std::filesystem::path contentDir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> clips_;  // null for a clip that failed
  std::vector<bool> loopBusy_;
};

}  // namespace engine::sdl
