#include "platform/headless/RecordingAudio.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

namespace engine {

void RecordingAudio::Play(const AudioSource& source, const std::string& clip, float /*volume*/,
                          bool loop) {
  plays_.push_back({source.gameObject().name(), clip, loop});
  if (loop) looping_.insert(&source);
}

void RecordingAudio::Stop(const AudioSource& source) { looping_.erase(&source); }

int RecordingAudio::CountOf(const std::string& clip) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [&](const struct Play& p) { return p.clip == clip; }));
}

}  // namespace engine
