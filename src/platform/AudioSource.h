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
  float volume = 1;  // authored: how loud the source is at full volume
  bool loop = false;
  bool playOnAwake = false;

  // Plays `clip` at volume times the volume scale.
  void Play();
  // Plays another clip once, over whatever this source plays, at volume
  // times the volume scale times `loudness`.
  void PlayOneShot(const std::string& otherClip, float loudness = 1);
  // A share of the authored volume, 0 to 1 (the player's volume setting);
  // a looping play going on follows at once.
  void SetVolumeScale(float scale);
  float volumeScale() const { return volumeScale_; }
  void Stop();
  // A looping play is going on.
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool playing_ = false;
  float volumeScale_ = 1;
};

}  // namespace engine
