/*
 * Turns a source's settings into calls on the engine's audio backend, and remembers just whether a
 * loop is going on, which decides if later volume changes and stops reach the backend.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"

namespace engine {

void AudioSource::Play() {
  if (clip.empty()) return;
  engine().audio().Play(*this, clip, volume * volumeScale_, loop);
  playing_ = loop;
}

void AudioSource::PlayOneShot(const std::string& otherClip, float loudness) {
  if (otherClip.empty()) return;
  // A volume of 0.8 with a scale of 0.5 and a loudness of 0.5 plays at 0.2.
  engine().audio().Play(*this, otherClip, volume * volumeScale_ * loudness, false);
}

void AudioSource::SetVolumeScale(float scale) {
  volumeScale_ = std::clamp(scale, 0.0f, 1.0f);
  if (playing_) engine().audio().SetVolume(*this, volume * volumeScale_);
}

void AudioSource::Stop() {
  if (!playing_) return;
  engine().audio().Stop(*this);
  playing_ = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  engine().audio().Forget(*this);
}

}  // namespace engine
