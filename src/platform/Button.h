#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace engine {

// A control that calls its handlers when tapped. Handlers are added and
// removed while the game runs; a copy of a button starts with none, since
// handlers belong to the objects that added them. A button that is not
// interactable cannot act now: a tap on it calls nothing (it still takes
// the tap, which does not reach what lies behind), and the window draws it
// and everything in it greyed out.
class Button : public ComponentOf<Button> {
 public:
  static constexpr std::string_view kTypeName = "Button";
  using Handler = std::function<void()>;
  using HandlerId = int;

  Button() = default;
  Button(const Button& other) : ComponentOf(other), interactable(other.interactable) {}

  bool interactable = true;

  // Handlers run in the order they were added; the id removes one.
  HandlerId AddListener(Handler handler);
  void RemoveListener(HandlerId id);
  void RemoveAllListeners();
  std::size_t listenerCount() const { return handlers_.size(); }

  // Runs the handlers present when the click began, also those that a
  // handler removes on the way.
  void Click();

 private:
  std::vector<std::pair<HandlerId, Handler>> handlers_;
  HandlerId nextId_ = 1;
};

}  // namespace engine
