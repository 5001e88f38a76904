#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {
class Engine;
}

namespace game {

// Holds the list of the game's sound clips (content paths) in the scene.
class AudioManager : public engine::ComponentOf<AudioManager> {
 public:
  static constexpr std::string_view kTypeName = "AudioManager";
  // The stored manager, empty until the first Instance call finds it; read
  // it through Instance.
  static AudioManager* instance;

  std::vector<std::string> sound;

  // The first active AudioManager of the loaded scenes, looked up on the
  // first call and kept until that component is destroyed; null while there
  // is none.
  static AudioManager* Instance(engine::Engine& engine);

  // Empties the stored instance when it is this one.
  void OnDestroy() override;
};

}  // namespace game
