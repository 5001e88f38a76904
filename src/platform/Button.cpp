/*
 * Keeps click handlers in the order added, each under a rising id that is not reused after
 * removal.
 */
#include "platform/Button.h"

#include <algorithm>

namespace engine {

Button::HandlerId Button::AddListener(Handler handler) {
  const HandlerId id = nextId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void Button::RemoveListener(HandlerId id) {
  std::erase_if(handlers_, [&](const auto& entry) { return entry.first == id; });
}

void Button::RemoveAllListeners() {
  handlers_.clear();
}

void Button::Click() {
  // A copy, because a handler may add or remove listeners while the loop runs.
  const auto handlers = handlers_;
  for (const auto& [id, handler] : handlers) handler();
}

}  // namespace engine
