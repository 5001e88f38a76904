/*
 * Keeps the addresses of its listeners without owning them, and answers each request to show an ad
 * by calling the error handler of those registered before it returns.
 */
#include "platform/UnavailableAdService.h"

#include <algorithm>

namespace engine {

void UnavailableAdService::Initialize(const std::string& gameId, bool /*testMode*/) {
  initialized_ = true;
  gameId_ = gameId;
}

void UnavailableAdService::AddListener(AdListener& listener) {
  listeners_.push_back(&listener);
}

void UnavailableAdService::RemoveListener(AdListener& listener) {
  std::erase(listeners_, &listener);
}

bool UnavailableAdService::IsReady(const std::string& /*placement*/) const {
  return false;
}

void UnavailableAdService::Show(const std::string& placement) {
  // Loops over a copy, so a listener can add or remove listeners from its callback without
  // invalidating the iteration.
  const std::vector<AdListener*> listeners = listeners_;
  for (AdListener* listener : listeners) listener->OnAdError("no ad is available for " + placement);
}

}  // namespace engine
