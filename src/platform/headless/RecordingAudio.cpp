/*
 * Writes each play to a bounded log and a count per clip, and tracks running loops by the address
 * of their source until they are stopped.
 */
#include "platform/headless/RecordingAudio.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace engine {

void RecordingAudio::Play(const AudioSource& source, const std::string& clip, float volume,
                          bool loop) {
  if (plays_.size() == kKeptPlays) plays_.pop_front();
  plays_.push_back({source.gameObject().name(), clip, loop, volume});
  ++counts_[clip];
  // A play without loop leaves a loop already recorded for the same source in place.
  if (loop) looping_[&source] = volume;
}

void RecordingAudio::Stop(const AudioSource& source) {
  looping_.erase(&source);
}

void RecordingAudio::SetVolume(const AudioSource& source, float volume) {
  // Without a running loop nothing is stored, since an entry here would make the source count as
  // looping.
  if (auto found = looping_.find(&source); found != looping_.end()) found->second = volume;
}

int RecordingAudio::CountOf(const std::string& clip) const {
  const auto found = counts_.find(clip);
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace engine
