/*
 * Holds the state of one reward break at a time and passes its start, end and errors to the
 * listeners. Show only records the break; RewardBreakOverlay notices it through showing() and
 * later calls Finish.
 */
#include "ads/RewardBreak.h"

#include <algorithm>

namespace game {

void RewardBreak::Initialize(const std::string& gameId, bool /*testMode*/) {
  initialized_ = true;
  gameId_ = gameId;
}

void RewardBreak::AddListener(engine::AdListener& listener) {
  listeners_.push_back(&listener);
}

void RewardBreak::RemoveListener(engine::AdListener& listener) {
  std::erase(listeners_, &listener);
}

bool RewardBreak::IsReady(const std::string& /*placement*/) const {
  return ready_ && !showing_;
}

void RewardBreak::Show(const std::string& placement) {
  // A listener may leave while it hears a call; the others still hear it.
  const std::vector<engine::AdListener*> listeners = listeners_;
  if (!IsReady(placement)) {
    const std::string message = showing_ ? "a reward break is already under way for " + *showing_
                                         : "no reward break is ready for " + placement;
    for (engine::AdListener* listener : listeners) listener->OnAdError(message);
    return;
  }
  showing_ = placement;
  shown_.push_back(placement);
  for (engine::AdListener* listener : listeners) listener->OnAdStarted(placement);
}

void RewardBreak::Finish(engine::AdResult result) {
  if (!showing_) return;
  // The placement is copied out and the state cleared before anyone is told, so a listener that
  // calls Show from OnAdFinished can begin a new break, and a result it chooses then is kept for
  // that one.
  const std::string placement = *showing_;
  showing_.reset();
  nextResult_.reset();
  const std::vector<engine::AdListener*> listeners = listeners_;
  for (engine::AdListener* listener : listeners) listener->OnAdFinished(placement, result);
}

}  // namespace game
