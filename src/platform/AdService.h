#pragma once

#include <string>

namespace engine {

enum class AdResult { Finished, Skipped, Failed };

// Hears what the rewarded-video service reports. Calls come on the main loop.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdReady(const std::string& placement) { (void)placement; }
  virtual void OnAdError(const std::string& message) { (void)message; }
  virtual void OnAdStarted(const std::string& placement) { (void)placement; }
  virtual void OnAdFinished(const std::string& placement, AdResult result) {
    (void)placement;
    (void)result;
  }
};

// The rewarded-video advertising service.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  // Listeners are not owned; one must stay alive until RemoveListener.
  virtual void AddListener(AdListener& listener) = 0;
  virtual void RemoveListener(AdListener& listener) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};

}  // namespace engine
