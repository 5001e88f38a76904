#pragma once

#include <map>
#include <string>

#include "platform/AudioBackend.h"

namespace engine::web {

// The game's sound through the page's Web Audio. The page starts its sound
// at the player's first tap, as browsers allow: sounds played before then
// are not heard, loops started before then begin at that tap.
class WebAudio : public AudioBackend {
 public:
  ~WebAudio() override;
  void Play(const AudioSource& source, const std::string& clip, float volume, bool loop) override;
  void Stop(const AudioSource& source) override;
  void SetVolume(const AudioSource& source, float volume) override;

 private:
  int IdOf(const AudioSource& source);

  std::map<const AudioSource*, int> ids_;
};

}  // namespace engine::web
