#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "autoplay/GameView.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ObjectHandle.h"
#include "tutorial/MarkerAnchor.h"

namespace autoplay {
namespace {

using engine::LargeNumber;

// How often the bot looks at the game when it has nothing under way.
constexpr double kDecisionSeconds = 1;
// Ingots lie for ten seconds; a look every three finds each of them.
constexpr double kIngotLookSeconds = 3;
// How long the bot saves up for the best buy before it takes a lesser one.
constexpr double kPatienceSeconds = 60;
// The reward break's countdown, and a little over: closed earlier it counts
// as skipped.
constexpr double kRewardBreakSeconds = 5.5;
// While saving for new gear, a permanent level is bought only when it costs
// less than this share of the gear.
constexpr int kCheapShare = 20;
// A run is reseeded once its ingots per minute have set no new best for
// this many minutes: a shorter wait mistakes the pause while the gear is
// bought back for the end of the run. A run short of the record is given
// the longer wait.
constexpr int kReseedPatienceMinutes = 8;
constexpr int kRecordPatienceMinutes = 30;
// Levels are bought ten or a hundred at once when a level of the lot costs
// on average at most this much more than the next one alone.
constexpr double kBulkDearer = 1.25;
// After a bulk buy proved too dear, single levels for this long.
constexpr double kBulkHoldSeconds = 30;
// A lot of levels the souls cover within this long is waited for.
constexpr double kBulkWaitSeconds = 10;
// A paid refresh is taken for at most this many seeds, and only with the
// ingots for an offer of the new stock.
constexpr int kMostForARefresh = 100;
constexpr int kGearOfferIngots = 15000;
// Relic levels come before a relic no row is free for while the cheapest
// costs less than 250 seeds (a first-tier relic's twentieth level): the
// first levels lift the first day's climb, and from then on the seeds of a
// month cover every relic on sale.
constexpr double kDearRelicLevel = 250;
// A marker's control is tapped again only after this long.
constexpr double kMarkerRepeatSeconds = 2;

// Made once: a LargeNumber built from a plain number is converted each time.
constexpr LargeNumber kZero{};

double Log10(const LargeNumber& value) {
  return value > kZero ? value.Log10() : -INFINITY;
}

struct Balances {
  LargeNumber souls, ingots, seeds;
};

Balances Read(const GameView& view) {
  return {view.souls(), view.ingots(), view.seeds()};
}

std::string Tab(PurchaseOption::Kind kind) {
  return kind == PurchaseOption::Kind::GearLevel ? "equipmentTab" : "ritualsTab";
}

std::string Button(const PurchaseOption& option) {
  switch (option.kind) {
    case PurchaseOption::Kind::RitualUnlock:
      return "ritualRow" + std::to_string(option.row) + "/unlockButton";
    case PurchaseOption::Kind::RitualLevel:
      return "ritualRow" + std::to_string(option.row) + "/upgradeButton";
    case PurchaseOption::Kind::GearLevel:
      return "equipmentRow" + std::to_string(option.row) + "/upgradeButton";
  }
  return "";
}

}  // namespace

AutoPlayer::AutoPlayer(Strategy strategy, RunRecorder& record, GoBack goBack)
    : strategy_(std::move(strategy)),
      record_(record),
      goBack_(std::move(goBack)),
      judge_(kReseedPatienceMinutes, kRecordPatienceMinutes) {}

void AutoPlayer::AfterFrame(engine::Engine& engine, double second) {
  now_ = second;
  // The frame just run may have changed anything.
  controls_.SceneMayHaveChanged();
  GameView view(engine, &sumsAndFinds_);
  // The first ritual is offered once its unlock can be tapped and paid for.
  if (!firstRitualSeen_ && view.FirstRitualAffordable() &&
      Visible(engine, "ritualRow0/unlockButton")) {
    firstRitualSeen_ = true;
    record_.FirstRitualOffered(second);
  }
  if (second + 1e-9 >= nextSample_) {
    Record(view, second);
    nextSample_ += 1;
  }
  if (plan_.busy()) {
    plan_.Advance(engine, second);
    return;
  }
  if (second + 1e-9 < nextDecision_) return;
  nextDecision_ = second + kDecisionSeconds;
  Decide(engine, view, second);
  if (plan_.busy()) plan_.Advance(engine, second);
}

void AutoPlayer::Returned(double awaySeconds) {
  // Every object of the old scene is gone with it.
  plan_.Drop();
  relicListed_.reset();
  controls_ = Controls();
  sumsAndFinds_ = GameView::SumsAndFinds();
  comparison_ = engine::ObjectHandle();
  markers_.clear();
  markersGathered_ = false;
  lastMarkerTarget_ = nullptr;
  overlaySince_ = -1;
  // A run is judged by its time of play: the night away is not a slow hour.
  runStartSecond_ += awaySeconds;
  nextDecision_ = now_ + awaySeconds;
  nextSample_ += awaySeconds;
  nextIngotLook_ += awaySeconds;
  nextReseedLook_ += awaySeconds;
}

void AutoPlayer::Record(GameView& view, double second) {
  Snapshot now;
  runBest_ = std::max(runBest_, view.stage());
  now.second = second;
  now.souls = view.souls();
  now.ingots = view.ingots();
  now.seeds = view.seeds();
  now.stage = view.stage();
  now.highestStage = view.highestStage();
  now.tutorialStep = view.tutorialStep();
  record_.Sample(now);
}

// One thing at a time, in a player's order: a window that asks for an
// answer, ingots before they fade, rituals that stopped, what the tutorial
// points at, goals to collect, the reseed, then spending souls, ingots and
// seeds, and last the reward breaks on offer.
void AutoPlayer::Decide(engine::Engine& engine, GameView& view, double second) {
  if (AnswerWindows(engine, view)) return;
  if (PickUpIngots(view, second)) return;
  if (KeepRitualsRunning(view)) return;
  if (FollowTutorial(engine, view)) return;
  if (CollectAchievement(view)) return;
  if (Reseed(view, second)) return;
  if (SpendSouls(view)) return;
  if (SpendIngots(view)) return;
  if (SpendSeeds(view)) return;
  WatchRewardBreaks(engine, view);
}

void AutoPlayer::CloseWindow(engine::Engine& engine) {
  goBack_(engine);
  // Closing a window may remove objects.
  controls_.SceneMayHaveChanged();
}

bool AutoPlayer::Visible(engine::Engine& engine, std::string_view name) {
  const engine::GameObject* object = controls_.Find(engine, name, now_);
  return object != nullptr && engine::Engine::AcceptsTouch(*object);
}

bool AutoPlayer::OpenTab(engine::Engine& engine, const std::string& tab,
                         const std::string& inside) {
  if (Visible(engine, inside)) return true;
  // A tab the tutorial has not shown yet cannot be opened.
  if (!Visible(engine, tab)) return false;
  plan_.Tap(tab);
  return true;
}

bool AutoPlayer::AnswerWindows(engine::Engine& engine, GameView& view) {
  // The reward break runs its countdown out, then is closed.
  if (Visible(engine, "rewardBreakClose")) {
    if (overlaySince_ < 0) overlaySince_ = now_;
    if (now_ - overlaySince_ < kRewardBreakSeconds) return true;
    overlaySince_ = -1;
    plan_.Tap("rewardBreakClose").Then([this](bool tapped, engine::Engine&) {
      if (tapped) record_.Event(now_, "rewardBreak", "watched to the end");
    });
    return true;
  }
  // Back from time away, a player who takes reward breaks doubles the souls.
  if (rewardBreaks_ && Visible(engine, "offlineWatch")) {
    plan_.Tap("offlineWatch").Then([this](bool tapped, engine::Engine&) {
      if (tapped) record_.Event(now_, "rewardBreak", "doubles the souls of the time away");
    });
    return true;
  }
  if (paidRefreshWanted_ && Visible(engine, "refreshAccept")) {
    paidRefreshWanted_ = false;
    const LargeNumber seedsBefore = view.seeds();
    plan_.Tap("refreshAccept").Then([this, seedsBefore](bool, engine::Engine& engine) {
      const LargeNumber paid = seedsBefore - GameView(engine).seeds();
      if (paid > kZero) record_.Event(now_, "shopRefresh", "paid " + paid.ToString() + " seeds");
      CloseWindow(engine);
    });
    return true;
  }
  for (const char* close : {"adErrorClose", "saveNoticeClose", "offlineClose", "refreshDecline"})
    if (Visible(engine, close)) {
      plan_.Tap(close);
      return true;
    }
  if (Visible(engine, "reseedConfirm")) {
    if (view.tutorialStep() != 0 || reseedWanted_) {
      const std::string detail = "stage " + std::to_string(view.stage()) + ", " +
                                 view.ReseedReward().ToString() + " ingots";
      plan_.Tap("reseedConfirm").Then([this, detail](bool tapped, engine::Engine&) {
        if (!tapped) return;
        record_.Reseed(now_, detail);
        judge_.Restart(runBest_);
        runBest_ = 0;
        runStartSecond_ = now_;
        reseedWanted_ = false;
      });
    } else {
      CloseWindow(engine);
    }
    return true;
  }
  // The tutorial's last step asks for the speed boost and waits for it:
  // even a player who skips ads takes that one to finish it.
  const bool takeBreak = rewardBreaks_ || view.tutorialStep() != 0;
  for (const auto& [watch, close] :
       {std::pair{"gameSpeedWatch", "gameSpeedClose"}, std::pair{"seedWatch", "seedClose"}})
    if (Visible(engine, watch)) {
      plan_.Tap(takeBreak ? watch : close);
      return true;
    }
  // A comparison window, opened to wear gear just bought (the newest item,
  // listed last) or the relic chosen when it was opened.
  if (ComparisonOpen(engine)) {
    int last = -1;
    while (Visible(engine, "itemSlot" + std::to_string(last + 1))) ++last;
    const std::optional<int> relic = std::exchange(relicListed_, std::nullopt);
    const int chosen = relic.value_or(last);
    if (last < 0 || chosen > last) {
      CloseWindow(engine);
      return true;
    }
    plan_.Tap("itemSlot" + std::to_string(chosen))
        .Tap("equipButton")
        .Then([this, relic](bool tapped, engine::Engine& engine) {
          if (tapped) record_.Event(now_, "equip", relic ? "relic worn" : "gear worn");
          if (!tapped) CloseWindow(engine);
        });
    return true;
  }
  if (Visible(engine, "permaUpgradeButton")) {
    // A details window left open.
    CloseWindow(engine);
    return true;
  }
  return false;
}

bool AutoPlayer::ComparisonOpen(engine::Engine& engine) {
  if (!comparison_)
    comparison_ = engine::ObjectHandle(engine.FindIncludingInactive("equipmentItemPopupWindow"));
  const engine::GameObject* window = comparison_.get();
  return window != nullptr && window->activeInHierarchy();
}

void AutoPlayer::CollectMarkers(engine::Engine& engine) {
  if (markersGathered_) return;
  markersGathered_ = true;
  for (game::MarkerAnchor* marker : engine.FindObjectsOfType<game::MarkerAnchor>(true))
    markers_.push_back(&marker->gameObject());
}

bool AutoPlayer::FollowTutorial(engine::Engine& engine, const GameView& view) {
  if (view.tutorialStep() == 0) return false;
  if (Visible(engine, "tutorialAccept")) {
    plan_.Tap("tutorialAccept");
    return true;
  }
  CollectMarkers(engine);
  for (engine::GameObject* marker : markers_) {
    if (!marker->activeInHierarchy()) continue;
    const auto* anchor = marker->GetComponent<game::MarkerAnchor>();
    engine::GameObject* target = anchor != nullptr && anchor->target ? anchor->target() : nullptr;
    if (target == nullptr || !engine::Engine::AcceptsTouch(*target)) continue;
    const auto* button = target->GetComponent<engine::Button>();
    if (button == nullptr || !button->interactable) continue;
    if (target == lastMarkerTarget_ && now_ - lastMarkerTap_ < kMarkerRepeatSeconds) continue;
    lastMarkerTarget_ = target;
    lastMarkerTap_ = now_;
    plan_.Tap(target->name(), [target](engine::Engine&) { return target; });
    return true;
  }
  return false;
}

bool AutoPlayer::PickUpIngots(GameView& view, double second) {
  if (second < nextIngotLook_) return false;
  nextIngotLook_ = second + kIngotLookSeconds;
  const std::vector<engine::GameObject*> ingots = view.IngotsOnGround();
  if (ingots.empty()) return false;
  for (engine::GameObject* ingot : ingots)
    // It may have gone by itself before its turn.
    plan_.Tap("ingot",
              [still = engine::ObjectHandle(ingot)](engine::Engine&) { return still.get(); });
  const LargeNumber before = view.ingots();
  plan_.Then([this, before](bool, engine::Engine& engine) {
    const LargeNumber gained = GameView(engine).ingots() - before;
    if (gained > kZero) record_.Event(now_, "ingot", gained.ToString() + " picked up");
  });
  return true;
}

bool AutoPlayer::CollectAchievement(GameView& view) {
  const std::optional<std::string> category = view.AchievementToCollect();
  if (!category || !Visible(view.engine(), "achievementsButton")) return false;
  const LargeNumber seedsBefore = view.seeds();
  plan_.Tap("achievementsButton")
      .Tap("achievementCategory" + *category)
      .Tap("achievementRow0/collectButton")
      .Tap("achievementsClose")
      .Then([this, category = *category, seedsBefore](bool, engine::Engine& engine) {
        const LargeNumber gained = GameView(engine).seeds() - seedsBefore;
        if (gained > kZero)
          record_.Event(now_, "achievement", category + ": " + gained.ToString() + " seeds");
        else
          CloseWindow(engine);
      });
  return true;
}

bool AutoPlayer::Reseed(GameView& view, double second) {
  if (view.tutorialStep() != 0 || second < nextReseedLook_) return false;
  nextReseedLook_ = second + 60;
  if (!view.ReseedAllowed()) return false;
  const double runMinutes = (second - runStartSecond_) / 60.0;
  if (!judge_.Observe(runMinutes, view.ReseedReward().ToDouble(), runBest_)) return false;
  reseedWanted_ = true;
  plan_.Tap("reseedButton");
  return true;
}

bool AutoPlayer::KeepRitualsRunning(GameView& view) {
  const std::vector<int> idle = view.IdleRituals();
  if (idle.empty()) return false;
  const std::string first = "ritualRow" + std::to_string(idle.front()) + "/beginButton";
  if (!OpenTab(view.engine(), "ritualsTab", first)) return false;
  for (int row : idle) plan_.Tap("ritualRow" + std::to_string(row) + "/beginButton");
  return true;
}

void AutoPlayer::RecordPurchase(GameView& view, const std::string& event,
                                const std::string& detail) {
  const Balances before = Read(view);
  plan_.Then([this, before, event, detail](bool, engine::Engine& engine) {
    const Balances after = Read(GameView(engine));
    if (after.souls < before.souls) {
      record_.Purchase(now_, event, detail, before.souls - after.souls);
    } else if (after.ingots < before.ingots || after.seeds < before.seeds) {
      record_.Purchase(now_, event, detail);
    } else {
      // Nothing bought: whatever window the plan opened is closed.
      CloseWindow(engine);
      return;
    }
    // Something was bought: look again at once.
    nextDecision_ = now_;
  });
}

bool AutoPlayer::SpendSouls(GameView& view) {
  const LargeNumber income = view.income();
  const std::vector<PurchaseOption> options = view.SoulPurchases(income);
  const std::optional<std::size_t> choice =
      ChoosePurchase(options, Log10(view.souls()), Log10(income), strategy_, kPatienceSeconds);
  if (!choice) return false;
  const PurchaseOption& option = options[*choice];
  engine::Engine& engine = view.engine();
  if (option.kind != PurchaseOption::Kind::GearLevel && view.tutorialStep() == 0) {
    const int amount = view.RitualAmount();
    const int wanted = RitualAmountWanted(view, option);
    if (BulkSoon(view, option, income)) return false;
    // A bulk buy too dear a level goes back to single levels, and the bot
    // stays there a while: the best buy may change between rows of low and
    // high levels from one look to the next.
    const bool keep = amount == 1 ? wanted == 1 || now_ < bulkHeldUntil_ : amount <= wanted;
    if (!keep) {
      if (wanted < amount) bulkHeldUntil_ = now_ + kBulkHoldSeconds;
      const std::string control = "ritualAmountx" + std::to_string(amount > wanted ? 1 : wanted);
      if (!OpenTab(engine, "ritualsTab", control)) return false;
      plan_.Tap(control);
      return true;
    }
  }
  const std::string button = Button(option);
  if (!OpenTab(engine, Tab(option.kind), button)) return false;
  plan_.Tap(button);
  RecordPurchase(view, option.kind == PurchaseOption::Kind::RitualUnlock ? "unlock" : "purchase",
                 view.Describe(option));
  return true;
}

std::vector<int> AutoPlayer::RitualAmounts(GameView& view) {
  std::vector<int> amounts{1};
  for (const int n : {10, 100})
    if (Visible(view.engine(), "ritualAmountx" + std::to_string(n))) amounts.push_back(n);
  return amounts;
}

int AutoPlayer::RitualAmountWanted(GameView& view, const PurchaseOption& option) {
  if (option.kind != PurchaseOption::Kind::RitualLevel) return 1;
  return BulkAmount(RitualAmounts(view), view.RitualLevel(option.row),
                    view.RitualSingleLevelLog10Price(option.row), Log10(view.souls()), kBulkDearer);
}

bool AutoPlayer::BulkSoon(GameView& view, const PurchaseOption& option, const LargeNumber& income) {
  if (option.kind != PurchaseOption::Kind::RitualLevel || now_ < bulkHeldUntil_) return false;
  return WaitForBulk(RitualAmounts(view), view.RitualLevel(option.row),
                     view.RitualSingleLevelLog10Price(option.row), Log10(view.souls()),
                     Log10(income), kBulkDearer, kBulkWaitSeconds);
}

bool AutoPlayer::SpendIngots(GameView& view) {
  engine::Engine& engine = view.engine();
  const std::vector<std::string> offers = view.GearOffersWorthBuying();
  if (!offers.empty()) {
    if (!OpenTab(engine, "shopTab", offers.front() + "/purchaseButton")) return false;
    plan_.Tap(offers.front() + "/purchaseButton");
    RecordPurchase(view, "purchase", "gear from the shop (" + offers.front() + ")");
    return true;
  }
  // Better gear than the worn: bought, then worn through the row's
  // comparison window.
  if (const std::optional<int> slot = view.GearToWear()) {
    const std::string compare = "equipmentRow" + std::to_string(*slot) + "/compareButton";
    if (!OpenTab(engine, "equipmentTab", compare)) return false;
    plan_.Tap(compare);
    relicListed_.reset();
    return true;
  }
  if (const auto offer = view.GearReplacementWorthBuying()) {
    if (!OpenTab(engine, "shopTab", offer->first + "/purchaseButton")) return false;
    plan_.Tap(offer->first + "/purchaseButton");
    RecordPurchase(view, "purchase", "better gear from the shop (" + offer->first + ")");
    return true;
  }
  if (view.ShopRefreshDue()) {
    if (!OpenTab(engine, "shopTab", "shopRefreshButton")) return false;
    plan_.Tap("shopRefreshButton").Then([this](bool tapped, engine::Engine&) {
      if (tapped) record_.Event(now_, "shopRefresh", "free refresh");
    });
    return true;
  }
  // Starting gear left and nothing on show for it, with the ingots for an
  // offer: a paid refresh is worth what it costs, when that leaves the
  // seeds saved for the next relic.
  if (const int price = view.PaidRefreshPrice();
      price > 0 && price <= kMostForARefresh && view.StartingGearLeft() &&
      !view.OfferForStartingGear() && view.ingots() >= LargeNumber(kGearOfferIngots) &&
      view.seeds() >= LargeNumber(price) + view.SeedsForTheNextRelic(kDearRelicLevel)) {
    if (!OpenTab(engine, "shopTab", "shopRefreshButton")) return false;
    paidRefreshWanted_ = true;
    plan_.Tap("shopRefreshButton");
    return true;
  }
  // New gear for a slot of starting gear opens a whole slot to levels: the
  // ingots are saved for it, and only cheap permanent levels bought meanwhile.
  const int wanted = view.CheapestGearOfferWanted();
  const LargeNumber mostForALevel = wanted > 0 ? LargeNumber(wanted / kCheapShare) : view.ingots();
  if (const std::optional<int> slot = view.CheapestPermanentLevel(mostForALevel)) {
    const std::string row = "equipmentRow" + std::to_string(*slot);
    if (!OpenTab(engine, "equipmentTab", row + "/detailsButton")) return false;
    plan_.Tap(row + "/detailsButton").Tap("permaUpgradeButton");
    RecordPurchase(view, "purchase", "permanent level of " + row);
    plan_.Tap("itemWindows/equippedItemPopupWindow/equippedItemPopupWindowFrame/closeButton");
    return true;
  }
  return false;
}

bool AutoPlayer::SpendSeeds(GameView& view) {
  engine::Engine& engine = view.engine();
  if (const std::optional<GameView::RelicWear> wear = view.RelicToWear(strategy_)) {
    const std::string compare = "artifactRow" + std::to_string(wear->row) + "/compareButton";
    if (!OpenTab(engine, "relicsTab", compare)) return false;
    plan_.Tap(compare);
    // The window that opens is answered next, with the relic chosen.
    relicListed_ = wear->listed;
    return true;
  }
  // Every relic on sale is bought as the seeds allow, worn or kept.
  if (view.RelicWorthBuying()) {
    if (!OpenTab(engine, "shopTab", "shopRelicsButton")) return false;
    if (!view.RelicOffersShown()) plan_.Tap("shopRelicsButton");
    plan_.Tap("relic offer",
              [](engine::Engine& engine) { return GameView(engine).FirstRelicOffer(); });
    RecordPurchase(view, "purchase", "relic from the shop");
    return true;
  }
  // Levels while they are cheap; once they are dear, only what is left
  // over above the next relic's price goes on levels.
  const LargeNumber keep = view.SeedsForTheNextRelic(kDearRelicLevel);
  if (const std::optional<int> row = view.RelicToLevel(keep)) {
    const std::string upgrade = "artifactRow" + std::to_string(*row) + "/upgradeButton";
    if (!OpenTab(engine, "relicsTab", upgrade)) return false;
    plan_.Tap(upgrade);
    RecordPurchase(view, "purchase", "relic level of " + upgrade);
    return true;
  }
  return false;
}

bool AutoPlayer::WatchRewardBreaks(engine::Engine& engine, GameView& view) {
  if (!rewardBreaks_ || view.tutorialStep() != 0) return false;
  if (view.SpeedBoostOffered() && Visible(engine, "gameSpeedButton")) {
    plan_.Tap("gameSpeedButton");
    return true;
  }
  if (Visible(engine, "seedButton")) {
    plan_.Tap("seedButton");
    return true;
  }
  return false;
}

}  // namespace autoplay
