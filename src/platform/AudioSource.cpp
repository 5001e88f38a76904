#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace engine {

void AudioSource::Play() {
  if (clip.empty()) return;
  engine().audio().Play(*this, clip, volume, loop);
  playing_ = loop;
}

void AudioSource::PlayOneShot(const std::string& otherClip) {
  if (otherClip.empty()) return;
  engine().audio().Play(*this, otherClip, volume, false);
}

void AudioSource::Stop() {
  if (!playing_) return;
  engine().audio().Stop(*this);
  playing_ = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { engine().audio().Forget(*this); }

}  // namespace engine
