#pragma once

#include <string>

#include "platform/Component.h"

namespace engine {

// Plays clips (content paths) through the engine's audio backend. A source
// that plays on awake starts when it becomes active and stops when it is
// deactivated: background music plays while its object is active.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";

  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  // Plays `clip`.
  void Play();
  // Plays another clip once, over whatever this source plays.
  void PlayOneShot(const std::string& otherClip);
  void Stop();
  // A looping play is going on.
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool playing_ = false;
};

}  // namespace engine
