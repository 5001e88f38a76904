/*
 * Looks up the scene's AudioManager through SharedInstance, keeps it in a static pointer, and
 * gives it up when the component is destroyed.
 */
#include "ui/AudioManager.h"

#include "core/SharedInstance.h"
#include "platform/Engine.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

AudioManager* AudioManager::Instance(engine::Engine& engine) {
  return SharedInstance<AudioManager>::FindOnFirstUse(instance, engine);
}

void AudioManager::OnDestroy() {
  SharedInstance<AudioManager>::Release(instance, *this);
}

}  // namespace game
