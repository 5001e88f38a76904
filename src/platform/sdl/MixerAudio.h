#pragma once

#include <map>

#include "platform/AudioBackend.h"
#include "platform/sdl/AudioDevice.h"

namespace engine::sdl {

// The audio backend of one engine, playing through the shared sound device:
// a play without loop is an effect, a looping play lasts on its own channel
// until Stop or Forget (a source has at most one; a new one replaces it).
class MixerAudio : public AudioBackend {
 public:
  // `device` must outlive the backend; `warn` hears of clips that cannot be loaded.
  MixerAudio(AudioDevice& device, AudioDevice::Warn warn)
      : device_(device), warn_(std::move(warn)) {}
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  // Ends the looping plays still going.
  ~MixerAudio() override;

  void Play(const AudioSource& source, const std::string& clip, float volume, bool loop) override;
  void Stop(const AudioSource& source) override;
  void SetVolume(const AudioSource& source, float volume) override;

  // Whether a looping play of `source` is sounding.
  bool IsLooping(const AudioSource& source) const;

 private:
  AudioDevice& device_;
  AudioDevice::Warn warn_;
  std::map<const AudioSource*, int> loops_;  // source -> its loop channel
};

}  // namespace engine::sdl
