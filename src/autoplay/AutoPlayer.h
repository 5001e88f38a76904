#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/GameView.h"
#include "autoplay/ReseedJudge.h"
#include "autoplay/RunRecorder.h"
#include "autoplay/Strategy.h"
#include "autoplay/TapPlan.h"
#include "platform/ObjectHandle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace autoplay {

// Plays the game as an engaged player would, through taps alone: it reads
// the tutorial's windows and markers and does what they ask; it starts the
// rituals, buys the unlock or level that adds the most per soul, wears gear
// from the shop, buys every relic on sale as the seeds allow and wears the
// best of them, levels relics and permanent gear, picks up ingots, collects
// achievements, watches the reward breaks offered, and reseeds once a run's
// ingots per minute stop growing. Everything it does goes into the record.
class AutoPlayer {
 public:
  // Closes whatever window is open, as Escape does; false when none was.
  using GoBack = std::function<bool(engine::Engine&)>;

  AutoPlayer(Strategy strategy, RunRecorder& record, GoBack goBack);

  // Off: the bot never takes a reward break (no speed boost, no seed gift,
  // no doubled souls from time away), as a player who skips ads.
  void TakeRewardBreaks(bool take) { rewardBreaks_ = take; }

  // Called after every frame with the player's clock, in seconds since the
  // start.
  void AfterFrame(engine::Engine& engine, double second);
  // The game was closed for `awaySeconds` and has just been launched again:
  // what the bot knew of the old scene is let go, and the time away does not
  // count as time of the run.
  void Returned(double awaySeconds);

 private:
  void Decide(engine::Engine& engine, GameView& view, double second);
  void Record(GameView& view, double second);

  bool AnswerWindows(engine::Engine& engine, GameView& view);
  bool FollowTutorial(engine::Engine& engine, const GameView& view);
  bool PickUpIngots(GameView& view, double second);
  bool CollectAchievement(GameView& view);
  bool Reseed(GameView& view, double second);
  bool KeepRitualsRunning(GameView& view);
  bool SpendSouls(GameView& view);
  bool SpendIngots(GameView& view);
  // How many levels of the ritual `option` names to buy at once.
  int RitualAmountWanted(GameView& view, const PurchaseOption& option);
  // The ritual lots the panel offers now: 1, and 10 and 100 once shown.
  std::vector<int> RitualAmounts(GameView& view);
  // Whether to wait a few seconds for a lot of `option`'s ritual rather
  // than buy its single level now (see WaitForBulk).
  bool BulkSoon(GameView& view, const PurchaseOption& option, const engine::LargeNumber& income);
  bool SpendSeeds(GameView& view);
  bool WatchRewardBreaks(engine::Engine& engine, GameView& view);

  // Ends the plan under way with a check that it bought something: when a
  // balance fell, the purchase goes into the record.
  void RecordPurchase(GameView& view, const std::string& event, const std::string& detail);
  // Closes the window on top through goBack_; the objects the bot found
  // before are looked for again after it.
  void CloseWindow(engine::Engine& engine);
  bool Visible(engine::Engine& engine, std::string_view name);
  // Adds a tap on `tab` unless the control `inside` it is in view already;
  // false when neither can be reached.
  bool OpenTab(engine::Engine& engine, const std::string& tab, const std::string& inside);
  void CollectMarkers(engine::Engine& engine);
  // Whether the comparison window is open.
  bool ComparisonOpen(engine::Engine& engine);

  Strategy strategy_;
  RunRecorder& record_;
  GoBack goBack_;
  Controls controls_;
  TapPlan plan_{controls_};
  ReseedJudge judge_;
  double nextDecision_ = 0;
  double nextIngotLook_ = 0;
  double nextReseedLook_ = 60;
  double nextSample_ = 0;
  double runStartSecond_ = 0;
  bool reseedWanted_ = false;
  bool rewardBreaks_ = true;
  double bulkHeldUntil_ = 0;
  bool paidRefreshWanted_ = false;
  // The place, in the comparison window the bot opened on a relic row, of
  // the relic to put on; none for a window opened on gear.
  std::optional<int> relicListed_;
  int runBest_ = 0;  // the highest stage this run stood on
  bool firstRitualSeen_ = false;
  double now_ = 0;
  // When the reward break's overlay came up; it is closed once it has run.
  double overlaySince_ = -1;
  engine::GameObject* lastMarkerTarget_ = nullptr;
  double lastMarkerTap_ = -1;
  // The tutorial's markers, gathered once: they never leave the scene.
  std::vector<engine::GameObject*> markers_;
  bool markersGathered_ = false;
  // The comparison window, kept while it lasts: a scene holds one, hidden
  // until the bot opens it, so a walk over the scene at each decision finds
  // nothing else.
  engine::ObjectHandle comparison_;
  // What the views of each frame worked out, for the next to use again.
  GameView::SumsAndFinds sumsAndFinds_;
};

}  // namespace autoplay
