/*
 * Makes the tutorial's markers from two kinds of object: a hidden root that follows a target, and
 * a picture below it that is animated. The constructor prepares one animator controller for each
 * arrow direction and one for taps, and the markers made later share them. Arrow and Tap build the
 * root in the same way, then attach the fitting controller; an arrow also gets a nudging movement.
 */
#include "tutorial/TutorialMarkers.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "tutorial/MarkerAnchor.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

// Wraps one picture as an animation clip, so that an animator state can show a still image. With a
// single frame there is no other picture to change to.
engine::AnimationClip Still(const std::string& name, const std::string& sprite) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.frames = {sprite};
  clip.frameDuration = 1;
  return clip;
}

// The names returned must match the states listed in the constructor, because they serve as a
// controller's defaultState. The return after the switch covers a value outside the four
// directions.
const char* StateOf(ArrowDirection direction) {
  switch (direction) {
    case ArrowDirection::NORTH:
      return "up";
    case ArrowDirection::EAST:
      return "right";
    case ArrowDirection::SOUTH:
      return "down";
    case ArrowDirection::WEST:
      return "left";
  }
  return "right";
}

// The marker's root, which follows the target, with the picture as its child
// so that an arrow's nudge moves the picture alone.
engine::GameObject& Root(engine::GameObject& parent, const std::string& name,
                         TutorialMarkers::Target target, const TutorialMarkers::Layout& layout) {
  // The place 0, 0 is only a start, since the MarkerAnchor added below positions the root. One
  // size is used for both sides, so the marker is square.
  engine::GameObject& root = ui::Place(parent, name, 0, 0, layout.size, layout.size);
  root.SetActive(false);
  auto& follow = root.AddComponent<MarkerAnchor>();
  follow.target = std::move(target);
  follow.anchor = layout.anchor;
  follow.offset = layout.offset;
  return root;
}

}  // namespace

TutorialMarkers::TutorialMarkers(const TutorialContent& content) {
  // Every arrow can be turned to point up, right or left; down is only ever
  // authored.
  const std::string pictures[4] = {content.arrowUp, content.arrowRight, content.arrowDown,
                                   content.arrowLeft};
  // The index is both the array slot and the numeric value of the direction, so ArrowDirection's
  // values must be 0 to 3. Each controller has all four states and differs only in where it
  // starts: the one for EAST starts in "right" and shows pictures[1].
  for (int d = 0; d < 4; ++d) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {
        {.name = "up", .clip = Still("up", pictures[0]), .enterOnTrigger = "up"},
        {.name = "right", .clip = Still("right", pictures[1]), .enterOnTrigger = "right"},
        {.name = "down", .clip = Still("down", pictures[2])},
        {.name = "left", .clip = Still("left", pictures[3]), .enterOnTrigger = "left"}};
    controller->defaultState = StateOf(static_cast<ArrowDirection>(d));
    arrows_[d] = std::move(controller);
  }
  auto tap = std::make_shared<engine::AnimatorController>();
  tap->states = {{.name = "pulse", .clip = content.tapMarker}};
  tap->defaultState = "pulse";
  tap_ = std::move(tap);
}

std::shared_ptr<const engine::AnimatorController> TutorialMarkers::ArrowController(
    ArrowDirection direction) const {
  // Uses the same cast as the constructor's loop and checks no range.
  return arrows_[static_cast<int>(direction)];
}

engine::GameObject& TutorialMarkers::Arrow(engine::GameObject& parent, const std::string& name,
                                           ArrowDirection direction, Target target,
                                           const Layout& layout) const {
  engine::GameObject& root = Root(parent, name, std::move(target), layout);
  engine::GameObject& picture = ui::Fill(root, name + "Picture");
  // The picture can lie over the control it points at, so it must not catch the touch meant for
  // that control.
  ui::AddImage(picture, "", engine::Color::White()).raycastTarget = false;
  picture.AddComponent<engine::Animator>().SetController(ArrowController(direction));
  auto& nudge = picture.AddComponent<ArrowAnimation>();
  // The nudge needs the direction as well as the controller does; giving the two different
  // directions would move the arrow another way than it points.
  nudge.direction = direction;
  nudge.distance = layout.slide;
  return root;
}

engine::GameObject& TutorialMarkers::Tap(engine::GameObject& parent, const std::string& name,
                                         Target target, const Layout& layout) const {
  engine::GameObject& root = Root(parent, name, std::move(target), layout);
  engine::GameObject& picture = ui::Fill(root, name + "Picture");
  ui::AddImage(picture, "", engine::Color::White()).raycastTarget = false;
  // All tap markers share this one controller, whose only state is the pulse.
  picture.AddComponent<engine::Animator>().SetController(tap_);
  return root;
}

}  // namespace game
