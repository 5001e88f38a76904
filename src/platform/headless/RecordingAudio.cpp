#include "platform/headless/RecordingAudio.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace engine {

void RecordingAudio::Play(const AudioSource& source, const std::string& clip, float volume,
                          bool loop) {
  plays_.push_back({source.gameObject().name(), clip, loop, volume});
  if (loop) looping_[&source] = volume;
}

void RecordingAudio::Stop(const AudioSource& source) { looping_.erase(&source); }

void RecordingAudio::SetVolume(const AudioSource& source, float volume) {
  if (auto found = looping_.find(&source); found != looping_.end()) found->second = volume;
}

int RecordingAudio::CountOf(const std::string& clip) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [&](const struct Play& p) { return p.clip == clip; }));
}

}  // namespace engine
