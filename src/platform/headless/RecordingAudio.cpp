#include "platform/headless/RecordingAudio.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace engine {

void RecordingAudio::Play(const AudioSource& source, const std::string& clip, float /*volume*/,
                          bool loop) {
  if (plays_.size() == kKeptPlays) plays_.pop_front();
  plays_.push_back({source.gameObject().name(), clip, loop});
  ++counts_[clip];
  if (loop) looping_.insert(&source);
}

void RecordingAudio::Stop(const AudioSource& source) { looping_.erase(&source); }

int RecordingAudio::CountOf(const std::string& clip) const {
  const auto found = counts_.find(clip);
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace engine
