#include "rituals/RitualManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "core/SharedInstance.h"
#include "items/ArtifactStats.h"
#include "platform/TimeSpan.h"
#include "rituals/RitualMultiUpgradeHandler.h"
#include "ui/Settings.h"

namespace game {
namespace {

using engine::LargeNumber;

// 1 + a relic stat, summed in single precision as every relic factor is, so
// that prices agree with the other subsystems' to the last digit.
float RelicFactor(Stat ArtifactStats::*stat) {
  // Without a stats object the factor is 1, which leaves prices, times and income unchanged. The
  // member pointer picks the stat, so one function serves every factor.
  const ArtifactStats* stats = ArtifactStats::Instance();
  return 1.0f + (stats != nullptr ? (stats->*stat).GetFloatValue() : 0.0f);
}

// A divisor for level prices: a stat of 0.25 gives 1.25, and a price of 100 becomes 80.
LargeNumber u() {
  return RelicFactor(&ArtifactStats::ritualUpgradeCostDecrease);
}
LargeNumber k() {
  return RelicFactor(&ArtifactStats::ritualUnlockCostDecrease);
}
LargeNumber g() {
  return RelicFactor(&ArtifactStats::soulIncrease);
}

// ceiling(ritualTime / t) in single precision, in whole seconds.
int RunTime(const Ritual& ritual) {
  const float t = RelicFactor(&ArtifactStats::ritualTimeReductionDecrease);
  // Rounds up, so 10 seconds at a factor of 1.5 take 7, not 6. As a float INT_MAX becomes
  // 2147483648, one more than an int holds, so the test below must also catch equality.
  const float seconds = std::ceil(static_cast<float>(ritual.ritualTime) / t);
  // Relic stats are never negative, so t is at least 1; the clamp only
  // keeps a broken stat from overflowing the cast.
  return seconds >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(0, static_cast<int>(seconds));
}

void Write(engine::Text* field, std::string text) {
  if (field != nullptr) field->text = std::move(text);
}

void Show(engine::GameObject* object) {
  if (object != nullptr && !object->activeSelf()) object->SetActive(true);
}

// `prefix`, the same on every call for one field, and the amount.
void WriteAmount(engine::Text* field, ShownText<LargeNumber>& shown, std::string_view prefix,
                 const LargeNumber& amount) {
  shown.Show(field, amount, [&] {
    std::string text(prefix);
    return text += Notations::Notation(amount);
  });
}

// "mm:ss" of a run time; hours are not shown, and no run is shorter than a second.
std::string TimeText(int seconds) {
  // A stored time of 0 is raised to 1 here and reads 00:01; the row's own value stays 0.
  return engine::TimeSpan::FromSeconds(std::max(seconds, 1)).FormatMinutesSeconds();
}

}  // namespace

RitualManager* RitualManager::instance = nullptr;

void RitualManager::StartUpgradeManager() {
  for (RitualDisplay* row : ritualDisplays) {
    if (row == nullptr || row->ritual == nullptr) continue;
    const Ritual& ritual = *row->ritual;
    Write(row->ritualName, ritual.ritualName);
    if (row->image != nullptr) row->image->sprite = ritual.image;
    if (row->currentRitualLevel != 0) continue;
    row->currentRitualLevel = ritual.ritualLevel;
    row->currentIncomeAmount = ritual.incomeAmount * g();
    row->currentUnlockCost = ritual.unlockCost / k();
    row->currentRitualTime = RunTime(ritual);
  }
  // Priced after the fresh rows took their level, and as every later
  // repricing prices them (floored, with the soul factor), so that a game
  // reads the same before a quit and after the next launch.
  ChangeUpgradeAmount(1);
}

void RitualManager::ChangeUpgradeAmount(const LargeNumber& amount) {
  numberOfUpgrades = amount;
  const LargeNumber& n = numberOfUpgrades;
  const LargeNumber costFactor = u();
  const LargeNumber soulFactor = g();
  for (RitualDisplay* row : ritualDisplays) {
    if (row == nullptr || row->ritual == nullptr) continue;
    const Ritual& ritual = *row->ritual;
    // With a ritualCost of 10, level 2 and an amount of 3, levels 3, 4 and 5 cost 30 + 40 + 50 =
    // 120; a cost factor of 1.5 brings that to 80.
    const RitualQuote::Quote& quote = row->quote.For({.ritualCost = ritual.ritualCost,
                                                      .level = row->currentRitualLevel,
                                                      .incomeIncrease = ritual.ritualIncomeIncrease,
                                                      .amount = n,
                                                      .costFactor = costFactor,
                                                      .soulFactor = soulFactor});
    row->currentRitualCost = quote.price;
    row->currentRitualIncomeIncrease = quote.increase;
  }
  UpdateRitualUI();
}

void RitualManager::ChangeUpgradeAmount() {
  // Passes a copy, so that the reference parameter does not name the very field it is assigned to.
  ChangeUpgradeAmount(LargeNumber(numberOfUpgrades));
}

void RitualManager::BuyUpgrade(RitualDisplay& ritualDisplay) {
  GameManager* manager = GameManager::instance;
  if (manager == nullptr) return;
  // A reference, so the subtraction below changes the player's balance itself. A balance equal to
  // the price buys and leaves 0.
  LargeNumber& souls = manager->playerInfo.souls;
  if (souls < ritualDisplay.currentRitualCost) return;
  // Payment, level and income all come before the repricing, which overwrites the price and
  // increase used here and needs the new level.
  souls -= ritualDisplay.currentRitualCost;
  const LargeNumber n = numberOfUpgrades;
  ritualDisplay.currentRitualLevel += n;
  // The increase as priced before this purchase.
  ritualDisplay.currentIncomeAmount += ritualDisplay.currentRitualIncomeIncrease;
  ChangeUpgradeAmount(n);
  if (engine::AudioSource* sound = ritualDisplay.upgradeSound)
    Settings::PlayEffect(*sound, sound->clip);
}

// The unlock price and run time are written only here; the one-row overload leaves those two texts
// alone.
void RitualManager::UpdateRitualUI() {
  for (RitualDisplay* row : ritualDisplays) {
    if (row == nullptr) continue;
    UpdateRitualUI(*row);
    WriteAmount(row->unlockCost, row->unlockCostText, "", row->currentUnlockCost);
    Write(row->ritualTime, TimeText(row->currentRitualTime));
  }
}

void RitualManager::UpdateRitualUI(RitualDisplay& ritualDisplay) {
  RitualDisplay& row = ritualDisplay;
  WriteAmount(row.ritualCost, row.costText, "", row.currentRitualCost);
  WriteAmount(row.incomeIncrease, row.increaseText, "+", row.currentRitualIncomeIncrease);
  // The increase is that of the whole purchase, so the label names its levels.
  Write(row.incomeIncreaseLabel, numberOfUpgrades == 1
                                     ? std::string("per level")
                                     : "for " + Notations::Notation(numberOfUpgrades) + " levels");
  WriteAmount(row.incomeAmount, row.incomeText, "", row.currentIncomeAmount);
  WriteAmount(row.ritualLevel, row.levelText, "Lv.", row.currentRitualLevel);
}

void RitualManager::ApplyArtifactStats() {
  const LargeNumber costFactor = u();
  const LargeNumber unlockFactor = k();
  const LargeNumber soulFactor = g();
  for (RitualDisplay* row : ritualDisplays) {
    if (row == nullptr || row->ritual == nullptr) continue;
    const Ritual& ritual = *row->ritual;
    const LargeNumber& level = row->currentRitualLevel;
    row->currentUnlockCost = ritual.unlockCost / unlockFactor;
    row->currentRitualTime = RunTime(ritual);
    // From the definition's increase of one level, not the row's: that one
    // carries the chosen purchase amount and the soul factor from before
    // this change, and a run would pay them over again.
    row->currentIncomeAmount =
        (ritual.incomeAmount + ritual.ritualIncomeIncrease * level) * soulFactor;
    row->currentRitualIncomeIncrease = ritual.ritualIncomeIncrease * soulFactor;
    row->currentRitualCost = (level + 1) * ritual.ritualCost / costFactor;
  }
  ChangeUpgradeAmount();
}

void RitualManager::ResetData() {
  const LargeNumber costFactor = u();
  const LargeNumber unlockFactor = k();
  const LargeNumber soulFactor = g();
  for (RitualDisplay* row : ritualDisplays) {
    if (row == nullptr || row->ritual == nullptr) continue;
    const Ritual& ritual = *row->ritual;
    // Level 0, not the definition's starting level.
    row->currentRitualLevel = 0;
    row->currentUnlockCost = ritual.unlockCost / unlockFactor;
    row->currentIncomeAmount = ritual.incomeAmount * soulFactor;
    row->currentRitualTime = RunTime(ritual);
    row->currentRitualCost = ritual.ritualCost / costFactor;
    row->currentRitualIncomeIncrease = ritual.ritualIncomeIncrease;
    row->isUnlocked = false;
    Show(row->costCheckPanel);
    Show(row->unlockButton);
    Show(row->lockedRitualPanel);
    UpdateRitualUI(*row);
  }
  numberOfUpgrades = 1;
  ChangeUpgradeAmount(1);
  MarkAmountButton();
}

void RitualManager::MarkAmountButton() const {
  if (amountButtonsPanel == nullptr) return;
  const RitualMultiUpgradeHandler* any = nullptr;
  engine::GameObject* chosen = nullptr;
  for (const auto& child : amountButtonsPanel->children()) {
    const auto* button = child->GetComponent<RitualMultiUpgradeHandler>();
    if (button == nullptr) continue;
    any = button;
    if (chosen == nullptr && button->numberOfUpgrades == numberOfUpgrades) chosen = child.get();
  }
  // With no button of this amount none is marked: a marked one would say
  // it is what a purchase buys.
  if (any != nullptr) any->MarkChosen(chosen);
}

void RitualManager::Awake() {
  SharedInstance<RitualManager>::Claim(instance, *this);
  if (ritualDisplayParent != nullptr) {
    ritualDisplays.clear();
    for (const auto& child : ritualDisplayParent->children())
      if (auto* row = child->GetComponent<RitualDisplay>()) ritualDisplays.push_back(row);
  }
  reseed_ = GameEvents::performReseedEvent.Subscribe([this] { ResetData(); });
  artifactUpgraded_ = GameEvents::artifactUpgraded.Subscribe([this] { ApplyArtifactStats(); });
  notation_ = GameEvents::notationChanged.Subscribe([this] { UpdateRitualUI(); });
}

void RitualManager::OnApplicationQuit() {
  ChangeUpgradeAmount(1);
}

void RitualManager::OnDestroy() {
  reseed_.Reset();
  artifactUpgraded_.Reset();
  notation_.Reset();
  SharedInstance<RitualManager>::Release(instance, *this);
}

void RitualManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(ritualDisplayParent);
  map.Remap(amountButtonsPanel);
  for (RitualDisplay*& row : ritualDisplays) map.Remap(row);
}

}  // namespace game
