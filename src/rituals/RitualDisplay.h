#pragma once

#include <string_view>

#include "core/ShownText.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "rituals/Ritual.h"
#include "rituals/RitualQuote.h"

namespace game {

class GameManager;

// One row of the rituals panel: the live state of one ritual and its view.
// The ritual manager computes the prices, income and time and writes the
// texts; the row itself keeps its lock and cost overlays in line with the
// souls balance.
class RitualDisplay : public engine::ComponentOf<RitualDisplay> {
 public:
  static constexpr std::string_view kTypeName = "RitualDisplay";

  const Ritual* ritual = nullptr;                   // the definition; not owned
  engine::GameObject* costCheckPanel = nullptr;     // shown while the next payment is out of reach
  engine::GameObject* lockedRitualPanel = nullptr;  // shown while the ritual is locked
  engine::GameObject* unlockButton = nullptr;
  engine::Text* ritualName = nullptr;
  engine::Text* ritualLevel = nullptr;
  engine::Text* ritualCost = nullptr;
  engine::Text* incomeIncrease = nullptr;
  // What the increase is for: one level, or the levels one purchase buys.
  engine::Text* incomeIncreaseLabel = nullptr;
  engine::Text* ritualTime = nullptr;  // the run time, or what is left of a run under way
  engine::Text* incomeAmount = nullptr;
  engine::Text* unlockCost = nullptr;
  engine::Image* image = nullptr;

  engine::LargeNumber currentRitualLevel;
  engine::LargeNumber currentRitualCost;            // price of the next purchase of the amount
  engine::LargeNumber currentRitualIncomeIncrease;  // what that purchase adds to a run
  engine::LargeNumber currentIncomeAmount;          // souls one completed run pays
  engine::LargeNumber currentUnlockCost;
  int currentRitualTime = 0;  // whole seconds
  bool isUnlocked = false;

  engine::AudioSource* upgradeSound = nullptr;  // its clip plays on a purchase
  engine::AudioSource* unlockSound = nullptr;   // its clip plays on the unlock
  GameManager* gm = nullptr;                    // taken when the row starts
  engine::LargeNumber currentSouls;             // the balance as read this frame
  // The amount texts as the ritual manager last made them.
  ShownText<engine::LargeNumber> costText, increaseText, incomeText, levelText, unlockCostText;
  // The next purchase's price and increase as the manager last worked them out.
  RitualQuote quote;

  // Takes the game manager; an unlocked ritual (a restored one) shows
  // neither the lock overlay nor the unlock button.
  void Start() override;
  // Locked: the lock overlay shows, and the cost overlay while the souls
  // fall short of the unlock price. Unlocked: the cost overlay shows while
  // they fall short of the purchase price.
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
