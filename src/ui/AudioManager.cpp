#include "ui/AudioManager.h"

#include "platform/Engine.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

AudioManager* AudioManager::Instance(engine::Engine& engine) {
  if (instance == nullptr) instance = engine.FindObjectOfType<AudioManager>();
  return instance;
}

void AudioManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
