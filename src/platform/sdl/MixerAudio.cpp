/*
 * Maps each looping source to its device channel; effects are handed to the device and not
 * tracked.
 */
#include "platform/sdl/MixerAudio.h"

namespace engine::sdl {

MixerAudio::~MixerAudio() {
  for (const auto& [source, channel] : loops_) device_.StopLoop(channel);
}

void MixerAudio::Play(const AudioSource& source, const std::string& clip, float volume, bool loop) {
  if (!loop) {
    device_.PlayEffect(clip, volume, warn_);
    return;
  }
  // The old loop ends first, since overwriting its entry would lose the channel needed to stop it.
  Stop(source);
  const int channel = device_.StartLoop(clip, volume, warn_);
  // A negative channel means no loop started, so the source stays out of the map.
  if (channel >= 0) loops_[&source] = channel;
}

void MixerAudio::Stop(const AudioSource& source) {
  const auto found = loops_.find(&source);
  if (found == loops_.end()) return;
  device_.StopLoop(found->second);
  loops_.erase(found);
}

void MixerAudio::SetVolume(const AudioSource& source, float volume) {
  const auto found = loops_.find(&source);
  if (found != loops_.end()) device_.SetLoopVolume(found->second, volume);
}

bool MixerAudio::IsLooping(const AudioSource& source) const {
  const auto found = loops_.find(&source);
  return found != loops_.end() && device_.Playing(found->second);
}

}  // namespace engine::sdl
