#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/PurchaseChooser.h"
#include "platform/LargeNumber.h"
#include "platform/ObjectHandle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class ReseedManager;
}  // namespace game

namespace autoplay {

// What the bot reads of the running game: what a player sees on the screen
// (balances, prices, levels, offers), read from the game's own managers.
// It changes nothing.
class GameView {
 public:
  // An item's five modifiers, the hero's five totals, and the number of
  // levels a purchase buys.
  using GearInputs = std::array<engine::LargeNumber, 11>;

  // A sum kept with the inputs it was worked out from: it is worked out
  // again only when one of them is not exactly what it was.
  template <class Inputs, class Value>
  struct Sum {
    Inputs inputs{};
    Value value{};
    bool made = false;
    template <class Work>
    const Value& Get(const Inputs& now, Work&& work) {
      if (!made || !(inputs == now)) {
        value = work();
        inputs = now;
        made = true;
      }
      return value;
    }
  };

  // What the views work out that their owner keeps from one view to the
  // next, so that the next need not walk the scene or reckon again.
  struct SumsAndFinds {
    // Found by a walk over the scene and kept while its object lasts: a
    // scene holds one, made with the scene, and an object's components stay
    // until it goes.
    engine::ObjectHandle reseedObject;
    game::ReseedManager* reseed = nullptr;
    // What SoulPurchases and income() work out for each ritual row and
    // equipment slot: most looks come between purchases that changed none
    // of it, and the gear's gains change only with the hero's stats.
    struct Row {
      Sum<engine::LargeNumber, double> log10Price;
      Sum<std::pair<engine::LargeNumber, int>, engine::LargeNumber> perSecond;
      Sum<std::pair<engine::LargeNumber, int>, engine::LargeNumber> increasePerSecond;
      Sum<std::pair<engine::LargeNumber, engine::LargeNumber>, double> gain;
    };
    std::vector<Row> rituals;
    struct Slot {
      Sum<engine::LargeNumber, double> log10Price;
      Sum<GearInputs, double> gain;
    };
    std::vector<Slot> gear;
  };

  // `sumsAndFinds`, when given, must outlive the view.
  explicit GameView(engine::Engine& engine, SumsAndFinds* sumsAndFinds = nullptr)
      : engine_(engine), sumsAndFinds_(sumsAndFinds) {}

  engine::Engine& engine() const { return engine_; }

  engine::LargeNumber souls() const;
  engine::LargeNumber ingots() const;
  engine::LargeNumber seeds() const;
  int stage() const;
  int highestStage() const;
  int kills() const;
  // The tutorial's step under way; 0 once it is over.
  int tutorialStep() const;

  // Souls a second from the passive income and every ritual's runs.
  engine::LargeNumber income() const;
  // Every unlock and level the souls could buy, affordable or not, as the
  // chooser weighs them; `income` is income() now, which the caller needs
  // as well.
  std::vector<PurchaseOption> SoulPurchases(const engine::LargeNumber& income) const;
  // What buying `option` now would be, for the record: "Moonlit Vigil
  // level 4". Made only for the option chosen, since texts cost.
  std::string Describe(const PurchaseOption& option) const;
  // Rows of unlocked rituals below the auto-run level with no run under way.
  std::vector<int> IdleRituals() const;
  // The first ritual is locked and the souls cover its unlock.
  bool FirstRitualAffordable() const;
  // Whether the rituals' purchase amount is a single level.
  bool RitualAmountIsOne() const;
  // The rituals' purchase amount.
  int RitualAmount() const;
  // A ritual row's level, and log10 of the souls its next single level costs.
  double RitualLevel(int row) const;
  double RitualSingleLevelLog10Price(int row) const;

  // The reseed: allowed now, and what it would pay.
  bool ReseedAllowed() const;
  engine::LargeNumber ReseedReward() const;

  // Equipment offers on sale for ingots that go straight on (their slot
  // holds starting gear) and that the ingots cover: offer objects' names.
  std::vector<std::string> GearOffersWorthBuying() const;
  // The price of the cheapest such offer, affordable or not; 0 for none.
  int CheapestGearOfferWanted() const;
  // An equipment offer for ingots, affordable, that would make its slot
  // stronger than the real gear worn there with the worn item's permanent
  // levels (which stay with it): the offer object's name and its slot.
  std::optional<std::pair<std::string, int>> GearReplacementWorthBuying() const;
  // A slot whose worn gear is weaker than an unworn item for it in the
  // inventory, weighed as above.
  std::optional<int> GearToWear() const;
  // The equipment row of the worn gear whose next permanent level is the
  // cheapest, when the ingots cover it and it costs at most `mostIngots`.
  std::optional<int> CheapestPermanentLevel(const engine::LargeNumber& mostIngots) const;
  // Whether a relic offer is on show (or can be brought back) and the seeds
  // cover it.
  bool RelicWorthBuying() const;
  bool RelicOffersShown() const;
  // The purchase control of the first relic offer on show, or null.
  engine::GameObject* FirstRelicOffer() const;
  // A relic to put on (ChooseRelicToPutOn): the relic row whose comparison
  // window puts it on (the row of the relic it replaces, or the first free
  // row), and its place among the relics that window lists.
  struct RelicWear {
    int row = 0;
    int listed = 0;
  };
  std::optional<RelicWear> RelicToWear(const Strategy& strategy) const;
  // Relic slots the player has earned: those open now, and those past the
  // third that the best stage has opened before (a launch closes them until
  // the stage passes their threshold again).
  int RelicSlotsEarned() const;
  // The price of the next relic when one is on sale, affordable or not:
  // a relic bought is kept, worn when a row is free or when it is worth
  // more than one worn.
  std::optional<engine::LargeNumber> RelicPriceWanted() const;
  // The seeds kept back for the next relic (SaveForTheNextRelic): its price
  // or nothing.
  engine::LargeNumber SeedsForTheNextRelic(double dearLevel) const;
  // The worn relic whose next level the seeds cover, cheapest first, when
  // that level leaves at least `keep` seeds.
  std::optional<int> RelicToLevel(const engine::LargeNumber& keep = engine::LargeNumber{}) const;
  // The shop's free refresh is due.
  bool ShopRefreshDue() const;
  // Seeds a refresh costs now, as the prompt reckons them; 0 when it is free.
  int PaidRefreshPrice() const;
  // Slots still in starting gear, and whether an offer on show is for one.
  bool StartingGearLeft() const;
  bool OfferForStartingGear() const;
  // Achievement categories holding a completed goal not yet collected.
  std::optional<std::string> AchievementToCollect() const;
  // Ingots lying on the ground, to be tapped.
  std::vector<engine::GameObject*> IngotsOnGround() const;
  // The game-speed boost is off and a reward break could start it.
  bool SpeedBoostOffered() const;

 private:
  game::ReseedManager* Reseed() const;
  // The kept sums of a ritual row or an equipment slot; null without sumsAndFinds_.
  SumsAndFinds::Row* RowSums(std::size_t row) const;
  SumsAndFinds::Slot* SlotSums(std::size_t slot) const;

  engine::Engine& engine_;
  SumsAndFinds* sumsAndFinds_;
};

}  // namespace autoplay
