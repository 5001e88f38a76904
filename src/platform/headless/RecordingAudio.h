#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/AudioBackend.h"

namespace engine {

// The audio of a machine without speakers: plays are written down, so that a
// test can see what was heard. Only the most recent are kept, and a count per
// clip, so that a long headless run does not grow with its sound.
class RecordingAudio : public AudioBackend {
 public:
  static constexpr std::size_t kKeptPlays = 1000;

  struct Play {
    std::string source;  // the playing object's name
    std::string clip;
    bool loop;
    float volume;
  };

  void Play(const AudioSource& source, const std::string& clip, float volume, bool loop) override;
  void Stop(const AudioSource& source) override;
  void SetVolume(const AudioSource& source, float volume) override;

  // The last kKeptPlays plays at most, oldest first.
  const std::deque<struct Play>& plays() const { return plays_; }
  // How many times `clip` was played, also in plays no longer kept.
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
  std::deque<struct Play> plays_;
  std::map<std::string, int> counts_;
  std::map<const AudioSource*, float> looping_;
};

}  // namespace engine
