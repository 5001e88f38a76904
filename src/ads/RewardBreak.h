#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AdService.h"

namespace game {

// The ad service of a desktop, where there is no ad network: a reward break
// of our own. It is always ready unless told otherwise; a show opens the
// game's reward-break overlay (RewardBreakOverlay), which ends it. Nothing is
// fetched or tracked. A show ends one of two ways: by the overlay's
// countdown (finished) or its close button (skipped), or, when the show is
// scripted, with the result chosen for it in the frame after the show.
class RewardBreak : public engine::AdService {
 public:
  enum class Pacing {
    // The player watches: the overlay's countdown and close button decide.
    Countdown,
    // A script drives the game: every show is scripted, finished unless
    // the script chose another result.
    Script,
  };

  explicit RewardBreak(Pacing pacing) : pacing_(pacing) {}

  void Initialize(const std::string& gameId, bool testMode) override;
  void AddListener(engine::AdListener& listener) override;
  void RemoveListener(engine::AdListener& listener) override;
  bool IsReady(const std::string& placement) const override;
  // Starts a break for `placement` and tells the listeners it started;
  // while not ready, or during another break, it tells them of an error.
  void Show(const std::string& placement) override;

  // What the runner sets: whether breaks can be shown, and the result of
  // the next show, which makes that show scripted.
  void SetReady(bool ready) { ready_ = ready; }
  void SetNextResult(engine::AdResult result) { nextResult_ = result; }

  // The placement of the break under way, if one is.
  const std::optional<std::string>& showing() const { return showing_; }
  // The break under way ends with a result chosen in advance.
  bool scripted() const { return nextResult_.has_value() || pacing_ == Pacing::Script; }
  engine::AdResult scriptedResult() const {
    return nextResult_.value_or(engine::AdResult::Finished);
  }
  // Ends the break under way: every listener hears `result` for its
  // placement. Does nothing when no break is under way.
  void Finish(engine::AdResult result);

  bool ready() const { return ready_; }
  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  // Every placement shown, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  Pacing pacing_;
  bool ready_ = true;
  bool initialized_ = false;
  std::string gameId_;
  std::optional<engine::AdResult> nextResult_;
  std::optional<std::string> showing_;
  std::vector<std::string> shown_;
  std::vector<engine::AdListener*> listeners_;
};

}  // namespace game
