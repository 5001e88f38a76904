#pragma once

#include <optional>

#include "platform/AnimationClip.h"
#include "platform/Component.h"

namespace engine {

// Plays sprite clips on its object's SpriteRenderer or Image, advancing
// with game time. A clip that does not loop holds its last frame.
class AnimationPlayer : public ComponentOf<AnimationPlayer> {
 public:
  static constexpr std::string_view kTypeName = "AnimationPlayer";

  // Clips that Play(name) can find.
  std::vector<AnimationClip> clips;

  // Starts `clip` from its first frame.
  void Play(const AnimationClip& clip);
  // Starts the clip of that name; false when there is none.
  bool Play(const std::string& name);

  // The clip playing or held, if any.
  const AnimationClip* current() const { return current_ ? &*current_ : nullptr; }
  // How far the clip has run: 0 at its start, 1 at its end, beyond 1 when a
  // looping clip went round.
  float normalizedTime() const;
  bool finished() const;

  void Update() override;

 private:
  void ShowFrame();

  std::optional<AnimationClip> current_;
  float elapsed_ = 0;
};

}  // namespace engine
