#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace engine {

// The audio of a machine without speakers: every play is written down, so
// that a test can see what was heard.
class RecordingAudio : public AudioBackend {
 public:
  struct Play {
    std::string source;  // the playing object's name
    std::string clip;
    bool loop;
    float volume;
  };

  void Play(const AudioSource& source, const std::string& clip, float volume, bool loop) override;
  void Stop(const AudioSource& source) override;
  void SetVolume(const AudioSource& source, float volume) override;

  const std::vector<struct Play>& plays() const { return plays_; }
  // How many times `clip` was played.
  int CountOf(const std::string& clip) const;
  // The sources whose looping play goes on.
  bool IsLooping(const AudioSource& source) const { return looping_.count(&source) != 0; }
  std::size_t loopingCount() const { return looping_.size(); }
  // The volume the looping play of `source` goes on at now; 0 when none.
  float LoopVolume(const AudioSource& source) const {
    const auto found = looping_.find(&source);
    return found != looping_.end() ? found->second : 0;
  }

 private:
  std::vector<struct Play> plays_;
  std::map<const AudioSource*, float> looping_;
};

}  // namespace engine
