#pragma once

#include <string>

namespace engine {

class AudioSource;

// Where audio sources send their sound: the speakers in the window, a
// recording when headless.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Plays `clip` (a content path) from `source`; a looping play lasts until Stop.
  virtual void Play(const AudioSource& source, const std::string& clip, float volume,
                    bool loop) = 0;
  // Stops what `source` plays; nothing happens when it plays nothing.
  virtual void Stop(const AudioSource& source) = 0;
  // The looping play of `source` goes on at `volume` (0 to 1); nothing
  // happens when it plays no loop.
  virtual void SetVolume(const AudioSource& source, float volume) = 0;
  // The source is being removed: forget it.
  virtual void Forget(const AudioSource& source) { Stop(source); }
};

}  // namespace engine
