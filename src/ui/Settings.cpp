#include "ui/Settings.h"

#include "core/SharedInstance.h"
#include "platform/Engine.h"

namespace game {
namespace {

void Mark(engine::Text* field, bool on) {
  if (field != nullptr) field->text = on ? std::string(Settings::kOnMark) : std::string();
}

}  // namespace

Settings* Settings::instance = nullptr;

Settings* Settings::Instance(engine::Engine& engine) {
  return SharedInstance<Settings>::FindOnFirstUse(instance, engine);
}

bool Settings::SfxAllowed(engine::Engine& engine) {
  const Settings* settings = Instance(engine);
  return settings != nullptr && settings->sfxEnabled;
}

void Settings::PlayEffect(engine::AudioSource& source, const std::string& clip) {
  // Asked at the moment of playing, so a switch flipped a moment ago counts.
  if (SfxAllowed(source.engine())) source.PlayOneShot(clip);
}

void Settings::StartSettings() {
  if (mainMusic != nullptr) mainMusic->SetActive(musicEnabled);
  Mark(musicText, musicEnabled);
  Mark(sfxText, sfxEnabled);
}

void Settings::MusicToggle() {
  if (mainMusic != nullptr) mainMusic->SetActive(!mainMusic->activeSelf());
  musicEnabled = !musicEnabled;
  Mark(musicText, musicEnabled);
}

void Settings::SfxToggle() {
  sfxEnabled = !sfxEnabled;
  Mark(sfxText, sfxEnabled);
}

void Settings::OnDestroy() {
  SharedInstance<Settings>::Release(instance, *this);
}

void Settings::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(mainMusic);
  map.Remap(musicText);
  map.Remap(sfxText);
}

}  // namespace game
