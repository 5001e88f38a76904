#pragma once

#include <vector>

#include "platform/AdService.h"

namespace engine {

// The stand-in for a device without an ad service: never ready; showing
// reports an error to the listeners.
class UnavailableAdService : public AdService {
 public:
  void Initialize(const std::string& gameId, bool testMode) override;
  void AddListener(AdListener& listener) override;
  void RemoveListener(AdListener& listener) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement) override;

  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }

 private:
  bool initialized_ = false;
  std::string gameId_;
  std::vector<AdListener*> listeners_;
};

}  // namespace engine
