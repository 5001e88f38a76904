/*
 * Runs one clip on game time and shows the frame that belongs to the seconds elapsed. Play stores
 * a copy of the clip, so later changes to `clips` do not reach what is playing. Update adds the
 * frame's time, and ShowFrame works the index out afresh from the total.
 */
#include "platform/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"

namespace engine {

void AnimationPlayer::Play(const AnimationClip& clip) {
  current_ = clip;
  elapsed_ = 0;
  ShowFrame();
}

bool AnimationPlayer::Play(const std::string& name) {
  const auto it = std::find_if(clips.begin(), clips.end(),
                               [&](const AnimationClip& c) { return c.name == name; });
  if (it == clips.end()) return false;
  Play(*it);
  return true;
}

float AnimationPlayer::normalizedTime() const {
  if (!current_ || current_->length() <= 0) return 0;
  return elapsed_ / current_->length();
}

bool AnimationPlayer::finished() const {
  return current_ && !current_->loop && elapsed_ >= current_->length();
}

void AnimationPlayer::Update() {
  if (!current_) return;
  elapsed_ += engine().time().deltaTime();
  ShowFrame();
}

void AnimationPlayer::ShowFrame() {
  if (!current_ || current_->frames.empty()) return;
  const int count = static_cast<int>(current_->frames.size());
  // Without a positive duration there is nothing to divide by, so the last frame is shown.
  int index = current_->frameDuration > 0
                  ? static_cast<int>(std::floor(elapsed_ / current_->frameDuration))
                  : count - 1;
  // With four frames of 0.1 s, 0.55 s gives index 5: a loop shows frame 5 % 4 = 1, any other clip
  // holds frame 3.
  index = current_->loop ? index % count : std::min(index, count - 1);
  const std::string& frame = current_->frames[static_cast<std::size_t>(index)];
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->sprite = frame;
  if (auto* image = gameObject().GetComponent<Image>()) image->sprite = frame;
}

}  // namespace engine
