#pragma once

#include <optional>
#include <string>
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
  // What a view finds by a walk over the scene, kept by the views' owner
  // from one view to the next while it lasts: a scene holds one of each,
  // made with the scene, and an object's components stay until it goes.
  struct Found {
    engine::ObjectHandle reseedObject;
    game::ReseedManager* reseed = nullptr;
  };

  // `found`, when given, must outlive the view.
  explicit GameView(engine::Engine& engine, Found* found = nullptr)
      : engine_(engine), found_(found) {}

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

  // The reseed: allowed now, and what it would pay.
  bool ReseedAllowed() const;
  engine::LargeNumber ReseedReward() const;

  // Equipment offers on sale for ingots that go straight on (their slot
  // holds starting gear) and that the ingots cover: offer objects' names.
  std::vector<std::string> GearOffersWorthBuying() const;
  // The price of the cheapest such offer, affordable or not; 0 for none.
  int CheapestGearOfferWanted() const;
  // The equipment row of the worn gear whose next permanent level is the
  // cheapest, when the ingots cover it and it costs at most `mostIngots`.
  std::optional<int> CheapestPermanentLevel(const engine::LargeNumber& mostIngots) const;
  // Whether a relic offer is on show (or can be brought back) and the seeds
  // cover it with a free relic slot to wear it in.
  bool RelicWorthBuying() const;
  bool RelicOffersShown() const;
  // The purchase control of the first relic offer on show, or null.
  engine::GameObject* FirstRelicOffer() const;
  // A relic waits in the inventory and a relic slot is free: that row.
  std::optional<int> RelicToWear() const;
  // The worn relic whose next level the seeds cover, cheapest first.
  std::optional<int> RelicToLevel() const;
  // The shop's free refresh is due.
  bool ShopRefreshDue() const;
  // Achievement categories holding a completed goal not yet collected.
  std::optional<std::string> AchievementToCollect() const;
  // Ingots lying on the ground, to be tapped.
  std::vector<engine::GameObject*> IngotsOnGround() const;
  // The game-speed boost is off and a reward break could start it.
  bool SpeedBoostOffered() const;

 private:
  game::ReseedManager* Reseed() const;

  engine::Engine& engine_;
  Found* found_;
};

}  // namespace autoplay
