/*
 * Answers the bot's questions about the running game by reading its managers: balances, income,
 * what can be bought and at what price, and which relic or gear to put on. A question whose
 * manager does not exist yet gets zero, an empty list or no value, so a view can be asked while a
 * scene is still coming up. Purchases come out as options that carry a log10 price and a gain, and
 * offers as object names, slots or rows. The dearer sums go through sumsAndFinds_, which outlives
 * the view when its owner supplies one; without it they are worked out on the spot. Nothing is
 * bought or worn here, though asking for the reseed reward makes the game reckon its figures anew.
 */
#include "autoplay/GameView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "achievements/AchievementManager.h"
#include "autoplay/RelicChooser.h"
#include "battle/BattleManager.h"
#include "battle/PlayerStats.h"
#include "core/GameManager.h"
#include "core/HeroStat.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "platform/Engine.h"
#include "progress/ReseedManager.h"
#include "rituals/RitualManager.h"
#include "rituals/RitualProgressBar.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopManager.h"
#include "souls/IngotCollection.h"
#include "tutorial/TutorialManager2.h"

namespace autoplay {
namespace {

using engine::LargeNumber;

// The passive income once the souls counter shows.
constexpr double kPassiveSoulsPerSecond = 5;
// Made once: a LargeNumber built from a plain number is converted each time.
constexpr LargeNumber kZero{};
// Returned by reference so that GearGain can bind its divisor either to this or to an entry of the
// totals without a copy.
const LargeNumber& One() {
  static const LargeNumber one(1);
  return one;
}

// Null until the GameManager exists; the three balance getters turn that into zero, so nothing
// with a price looks affordable then.
const game::PlayerInfo* Balances() {
  return game::GameManager::instance != nullptr ? &game::GameManager::instance->playerInfo
                                                : nullptr;
}

// A price of 1000 gives 3. Zero or less gives minus infinity rather than an undefined logarithm,
// so a free purchase still compares as cheaper than any priced one.
double Log10(const LargeNumber& value) {
  return value > kZero ? value.Log10() : -std::numeric_limits<double>::infinity();
}

// A time below one second counts as one, which also rules out a division by zero: 300 souls over 4
// seconds make 75, and 300 over 0 seconds stay 300.
LargeNumber PerSecond(const LargeNumber& souls, int seconds) {
  return souls / LargeNumber(static_cast<double>(std::max(1, seconds)));
}

game::RitualProgressBar* BarOf(const game::RitualDisplay& row) {
  return row.gameObject().GetComponentInChildren<game::RitualProgressBar>(true);
}

// The level itself counts: a row standing exactly at kAutoRunLevel already runs alone and drops
// out of IdleRituals.
bool AutoRuns(const game::RitualDisplay& row) {
  return row.currentRitualLevel >= LargeNumber(game::RitualProgressBar::kAutoRunLevel);
}

// A ritual's souls a second as it runs: run by hand below the auto-run
// level, the bot keeps it going within a second of each run's end.
LargeNumber RitualIncome(const game::RitualDisplay& row) {
  return PerSecond(row.currentIncomeAmount, row.currentRitualTime);
}

// The hero's total of each stat, for weighing what a gear level adds.
std::array<LargeNumber, game::kHeroStats.size()> HeroTotals() {
  std::array<LargeNumber, game::kHeroStats.size()> totals{};
  const game::PlayerStats* hero = game::PlayerStats::instance;
  // Without a hero each total is one, so GearGain then weighs the bare modifiers instead of
  // dividing by nothing.
  for (std::size_t i = 0; i < game::kHeroStats.size(); ++i)
    totals[i] = hero != nullptr ? hero->StatOf(game::kHeroStats[i].stat).GetValue() : One();
  return totals;
}

// The share of the hero's strength one more level of `item` adds: the
// mean over the stats it raises of what a level adds to each.
double GearGain(const game::Equipment& item,
                const std::array<LargeNumber, game::kHeroStats.size()>& totals) {
  // Each raised stat adds modifier over total. With five stats, a level that gives 10 on a total
  // of 100 and 5 on a total of 50 sums to 0.2 and returns 0.04.
  double sum = 0;
  int raised = 0;
  for (std::size_t i = 0; i < game::kHeroStats.size(); ++i) {
    const LargeNumber& modifier = item.Modifier(game::kHeroStats[i].stat);
    if (!(modifier > kZero)) continue;
    // A total of zero or less would make the share infinite or negative, so one stands in for it.
    const LargeNumber& total = totals[i] > kZero ? totals[i] : One();
    sum += (modifier / total).ToDouble();
    ++raised;
  }
  // Spread over the five stats: an item that raises one stat is worth less
  // than one that raises them all by the same share.
  return raised == 0 ? 0 : sum / static_cast<double>(game::kHeroStats.size());
}

// `work` done through `sum` when there is one.
template <class Sum, class Inputs, class Work>
auto Reckon(Sum* sum, const Inputs& inputs, Work&& work) {
  // The inputs must name everything the work reads: they are all that Get is told about it, so a
  // value left out could change without the kept result being worked out again. Both branches must
  // yield the same type.
  return sum != nullptr ? sum->Get(inputs, work) : work();
}

}  // namespace

LargeNumber GameView::souls() const {
  return Balances() ? Balances()->souls : kZero;
}
LargeNumber GameView::ingots() const {
  return Balances() ? Balances()->ingots : kZero;
}
LargeNumber GameView::seeds() const {
  return Balances() ? Balances()->seeds : kZero;
}

int GameView::stage() const {
  return game::BattleManager::instance ? game::BattleManager::instance->stageNumber : 0;
}
int GameView::highestStage() const {
  return game::BattleManager::instance ? game::BattleManager::instance->highestStageReached : 0;
}
int GameView::kills() const {
  return game::BattleManager::instance ? game::BattleManager::instance->kills : 0;
}

int GameView::tutorialStep() const {
  return game::TutorialManager2::instance ? game::TutorialManager2::instance->CurrentStep() : 0;
}

// Grows the list on demand, so a row's sums sit at the row's own index. Growing may move the
// entries, so the pointer is good only until the next call; the loops here fetch it afresh on each
// pass.
GameView::SumsAndFinds::Row* GameView::RowSums(std::size_t row) const {
  if (sumsAndFinds_ == nullptr) return nullptr;
  if (sumsAndFinds_->rituals.size() <= row) sumsAndFinds_->rituals.resize(row + 1);
  return &sumsAndFinds_->rituals[row];
}

// Works as RowSums does, by equipment slot, and its pointer is just as short-lived.
GameView::SumsAndFinds::Slot* GameView::SlotSums(std::size_t slot) const {
  if (sumsAndFinds_ == nullptr) return nullptr;
  if (sumsAndFinds_->gear.size() <= slot) sumsAndFinds_->gear.resize(slot + 1);
  return &sumsAndFinds_->gear[slot];
}

// Souls per second over the unlocked rituals, on top of the passive income. A single ritual paying
// 300 every 4 seconds gives 5 + 75 = 80. The passive part keeps the total above zero, which
// matters when it serves as the divisor in SoulPurchases.
LargeNumber GameView::income() const {
  LargeNumber total(kPassiveSoulsPerSecond);
  if (const game::RitualManager* rituals = game::RitualManager::instance)
    for (std::size_t i = 0; i < rituals->ritualDisplays.size(); ++i) {
      const game::RitualDisplay& row = *rituals->ritualDisplays[i];
      if (!row.isUnlocked) continue;
      SumsAndFinds::Row* sums = RowSums(i);
      total += Reckon(sums != nullptr ? &sums->perSecond : nullptr,
                      std::pair(row.currentIncomeAmount, row.currentRitualTime),
                      [&] { return RitualIncome(row); });
    }
  return total;
}

// Lists rituals first, then gear, whether or not the souls suffice; the caller weighs price
// against gain. `totalIncome` must be above zero, as the ritual gains are divided by it.
std::vector<PurchaseOption> GameView::SoulPurchases(const LargeNumber& totalIncome) const {
  std::vector<PurchaseOption> options;
  if (const game::RitualManager* rituals = game::RitualManager::instance) {
    for (std::size_t i = 0; i < rituals->ritualDisplays.size(); ++i) {
      const game::RitualDisplay& row = *rituals->ritualDisplays[i];
      // A row out of view cannot be tapped, so it is no option yet, even though income() still
      // counts it once unlocked.
      if (!row.gameObject().activeInHierarchy() || row.ritual == nullptr) continue;
      SumsAndFinds::Row* sums = RowSums(i);
      PurchaseOption option;
      option.row = static_cast<int>(i);
      // For an unlocked row this is the price of the whole lot chosen on the panel, not of one
      // level; RitualSingleLevelLog10Price gives the latter.
      const LargeNumber& price = row.isUnlocked ? row.currentRitualCost : row.currentUnlockCost;
      option.log10Price = Reckon(sums != nullptr ? &sums->log10Price : nullptr, price,
                                 [&] { return Log10(price); });
      LargeNumber added;
      // An unlock brings the ritual's entire income, since a locked row adds nothing to income().
      // It can share the perSecond sum with income() because inputs and work are the same.
      if (!row.isUnlocked) {
        option.kind = PurchaseOption::Kind::RitualUnlock;
        added = Reckon(sums != nullptr ? &sums->perSecond : nullptr,
                       std::pair(row.currentIncomeAmount, row.currentRitualTime),
                       [&] { return RitualIncome(row); });
      } else {
        // A level brings only the increase, spread over the run's time, and so needs a sum of its
        // own: an increase of 30 on a run of 6 seconds adds 5 a second.
        option.kind = PurchaseOption::Kind::RitualLevel;
        added = Reckon(sums != nullptr ? &sums->increasePerSecond : nullptr,
                       std::pair(row.currentRitualIncomeIncrease, row.currentRitualTime), [&] {
                         return PerSecond(row.currentRitualIncomeIncrease, row.currentRitualTime);
                       });
      }
      // The share of the present income that the purchase adds: 5 a second more on a total of 100
      // is 0.05. Gear options put a share of the hero's strength in the same field, so compare the
      // two kinds with that in mind.
      option.gain = Reckon(sums != nullptr ? &sums->gain : nullptr, std::pair(added, totalIncome),
                           [&] { return (added / totalIncome).ToDouble(); });
      options.push_back(option);
    }
  }
  if (const game::EquipmentManager* gear = game::EquipmentManager::Instance()) {
    // Taken once for all slots, so that every item is weighed against the same hero.
    const auto totals = HeroTotals();
    for (int slot = 0; slot < game::kEquipmentSlotCount; ++slot) {
      const game::Equipment* item = gear->currentEquipment[slot].get();
      // Starting gear takes no levels.
      if (item == nullptr || item->tier == game::ItemTier::DEFAULT) continue;
      SumsAndFinds::Slot* sums = SlotSums(static_cast<std::size_t>(slot));
      PurchaseOption option;
      option.kind = PurchaseOption::Kind::GearLevel;
      // For gear, `row` is the equipment slot; for the ritual kinds it is an index into
      // ritualDisplays. Describe reads it the same way.
      option.row = slot;
      option.log10Price =
          Reckon(sums != nullptr ? &sums->log10Price : nullptr, item->currentTempUpgradeCost,
                 [&] { return Log10(item->currentTempUpgradeCost); });
      // Everything GearGain and the number of levels read.
      GearInputs inputs;
      // Two entries for each stat and one for the number of levels. If GearGain comes to read
      // something more, the array must grow with it, or the kept gain would not follow the change.
      static_assert(inputs.size() == 2 * game::kHeroStats.size() + 1);
      for (std::size_t i = 0; i < game::kHeroStats.size(); ++i) {
        // Modifiers fill the first half and the hero's totals the second: with five stats, entries
        // 0 to 4 and 5 to 9, and the number of levels goes into entry 10.
        inputs[i] = item->Modifier(game::kHeroStats[i].stat);
        inputs[game::kHeroStats.size() + i] = totals[i];
      }
      inputs.back() = gear->numberOfUpgrades;
      option.gain = Reckon(sums != nullptr ? &sums->gain : nullptr, inputs, [&] {
        // GearGain speaks of one level, so the gain is scaled to the number a tap buys: 0.04 a
        // level at 10 levels is 0.4.
        return GearGain(*item, totals) * gear->numberOfUpgrades.ToDouble();
      });
      options.push_back(option);
    }
  }
  return options;
}

// Names the level the purchase will reach, worked out from the present level plus the lot, so call
// it before the purchase lands. A ritual at level 10 with a lot of 10 reads "level 20 (10 at
// once)". The option's row is used unchecked and must come from the current list.
std::string GameView::Describe(const PurchaseOption& option) const {
  if (option.kind == PurchaseOption::Kind::GearLevel) {
    const game::EquipmentManager* gear = game::EquipmentManager::Instance();
    const game::Equipment* item =
        gear != nullptr ? gear->currentEquipment[option.row].get() : nullptr;
    if (item == nullptr) return "gear level";
    return item->name + " level " + (item->tempLevel + gear->numberOfUpgrades).ToString();
  }
  const game::RitualManager* rituals = game::RitualManager::instance;
  if (rituals == nullptr) return "ritual";
  const game::RitualDisplay& row = *rituals->ritualDisplays[static_cast<std::size_t>(option.row)];
  if (option.kind == PurchaseOption::Kind::RitualUnlock) return row.ritual->ritualName;
  std::string text = row.ritual->ritualName + " level " +
                     (row.currentRitualLevel + rituals->numberOfUpgrades).ToString();
  if (!(rituals->numberOfUpgrades == One()))
    text += " (" + rituals->numberOfUpgrades.ToString() + " at once)";
  return text;
}

// The rows that need a tap to start: unlocked, below the auto-run level, and with a bar that is
// not filling. A row without a bar is left out, as there is nothing to tell its state by.
std::vector<int> GameView::IdleRituals() const {
  std::vector<int> idle;
  const game::RitualManager* rituals = game::RitualManager::instance;
  if (rituals == nullptr) return idle;
  for (std::size_t i = 0; i < rituals->ritualDisplays.size(); ++i) {
    const game::RitualDisplay& row = *rituals->ritualDisplays[i];
    if (!row.isUnlocked || AutoRuns(row)) continue;
    const game::RitualProgressBar* bar = BarOf(row);
    if (bar != nullptr && !bar->isUpgrading) idle.push_back(static_cast<int>(i));
  }
  return idle;
}

// True only while the first ritual is still locked; once it is unlocked the answer stays false
// however many souls there are.
bool GameView::FirstRitualAffordable() const {
  const game::RitualManager* rituals = game::RitualManager::instance;
  if (rituals == nullptr || rituals->ritualDisplays.empty()) return false;
  const game::RitualDisplay& first = *rituals->ritualDisplays.front();
  return !first.isUnlocked && souls() >= first.currentUnlockCost;
}

// No manager counts as one here and in RitualAmount, so the two agree.
bool GameView::RitualAmountIsOne() const {
  const game::RitualManager* rituals = game::RitualManager::instance;
  return rituals == nullptr || rituals->numberOfUpgrades == One();
}

int GameView::RitualAmount() const {
  const game::RitualManager* rituals = game::RitualManager::instance;
  return rituals == nullptr ? 1 : static_cast<int>(rituals->numberOfUpgrades.ToDouble());
}

// `row` is not checked against the list: pass an index that came from an option or from
// IdleRituals.
double GameView::RitualLevel(int row) const {
  const game::RitualManager* rituals = game::RitualManager::instance;
  if (rituals == nullptr) return 0;
  return rituals->ritualDisplays[static_cast<std::size_t>(row)]->currentRitualLevel.ToDouble();
}

// Gives 0, the logarithm of a price of 1, when there is no manager.
double GameView::RitualSingleLevelLog10Price(int row) const {
  const game::RitualManager* rituals = game::RitualManager::instance;
  if (rituals == nullptr) return 0;
  const game::RitualDisplay& display = *rituals->ritualDisplays[static_cast<std::size_t>(row)];
  // The row's price is that of the amount chosen; the single level's is
  // worked out as the manager does, with the relics' discount.
  const game::ArtifactStats* stats = game::ArtifactStats::Instance();
  // The discount is a divisor, not a subtraction, so a larger one never brings the price down to
  // zero. A decrease of 0.25 makes 1.25: a base cost of 100 at level 9 comes to 100 * 10 / 1.25 =
  // 800.
  const float u =
      1.0f + (stats != nullptr ? stats->ritualUpgradeCostDecrease.GetFloatValue() : 0.0f);
  return Log10(display.ritual->ritualCost * (display.currentRitualLevel + One()) / LargeNumber(u));
}

// Finding the manager means a search by type, so a hit is kept along with a handle to its object.
// The bare pointer is used only while that handle still holds; once the object is gone, the search
// runs again.
game::ReseedManager* GameView::Reseed() const {
  if (sumsAndFinds_ != nullptr && sumsAndFinds_->reseedObject) return sumsAndFinds_->reseed;
  auto managers = engine_.FindObjectsOfType<game::ReseedManager>(true);
  game::ReseedManager* reseed = managers.empty() ? nullptr : managers.front();
  // A miss is not kept, so a manager that appears later is found at the next call.
  if (sumsAndFinds_ != nullptr && reseed != nullptr) {
    sumsAndFinds_->reseedObject = engine::ObjectHandle(&reseed->gameObject());
    sumsAndFinds_->reseed = reseed;
  }
  return reseed;
}

// The flag alone is not enough: the bot acts through taps, so the control that opens the window
// must be in view too.
bool GameView::ReseedAllowed() const {
  const game::ReseedManager* reseed = Reseed();
  return reseed != nullptr && reseed->canReseed && reseed->openControl != nullptr &&
         reseed->openControl->activeInHierarchy();
}

LargeNumber GameView::ReseedReward() const {
  game::ReseedManager* reseed = Reseed();
  if (reseed == nullptr) return 0;
  // The window's own reckoning, in its order; opening it reckons again.
  reseed->GetStageNumberIngotsText();
  // The returned texts are dropped; these calls are made because they bring the ingot fields added
  // up below up to date.
  reseed->GetKillsIngotsText();
  reseed->GetArtifactIngotText();
  // Rounded up once, after adding: 1.2 + 0.5 + 0.4 = 2.1 gives 3, where rounding each part would
  // give 4.
  return (reseed->artifactIngots + reseed->stageIngots + reseed->killsIngots).Ceiling();
}

namespace {
// The equipment offers for ingots whose slot still holds starting gear (or
// nothing): bought, they go straight on. In panel order.
std::vector<const game::ShopDisplay*> OffersForStartingGear() {
  std::vector<const game::ShopDisplay*> wanted;
  const game::ShopManager* shop = game::ShopManager::Instance();
  const game::EquipmentManager* gear = game::EquipmentManager::Instance();
  if (shop == nullptr || gear == nullptr) return wanted;
  for (const game::ShopDisplay* offer : shop->Offers()) {
    // Offers that hold something other than equipment, or that cost another currency, are passed
    // over, since callers compare the price with the ingots held.
    if (offer->equipment == nullptr || offer->currencyType != game::CurrencyType::INGOT) continue;
    const int slot = static_cast<int>(offer->equipment->equipSlot);
    const game::Equipment* worn = gear->currentEquipment[slot].get();
    if (worn == nullptr || worn->tier == game::ItemTier::DEFAULT) wanted.push_back(offer);
  }
  return wanted;
}
}  // namespace

// The names of offers that can all be paid for together, taken greedily in panel order. With 100
// ingots and prices of 60, 50 and 30, the first leaves 40, the second is skipped and the third
// still fits.
std::vector<std::string> GameView::GearOffersWorthBuying() const {
  std::vector<std::string> names;
  LargeNumber left = ingots();
  for (const game::ShopDisplay* offer : OffersForStartingGear()) {
    if (LargeNumber(offer->purchaseCost) > left) continue;
    left -= LargeNumber(offer->purchaseCost);
    names.push_back(offer->gameObject().name());
  }
  return names;
}

// Pays no heed to the ingots held, so it can serve as a sum to save towards. Zero means that no
// such offer is there.
int GameView::CheapestGearOfferWanted() const {
  int cheapest = 0;
  for (const game::ShopDisplay* offer : OffersForStartingGear())
    if (cheapest == 0 || offer->purchaseCost < cheapest) cheapest = offer->purchaseCost;
  return cheapest;
}

namespace {
// Whether `candidate`, fresh from the shop, in place of `worn` makes the
// slot stronger: the temporary levels come back within a run, the
// permanent ones stay with their item.
bool Stronger(const game::Equipment& candidate, const game::Equipment& worn,
              const std::array<LargeNumber, game::kHeroStats.size()>& totals) {
  // The order of arguments matters: the candidate's gain and permanent levels, then the worn
  // item's gain, temporary levels and permanent levels. The candidate's own temporary levels are
  // not passed.
  return ReplacementStronger(GearGain(candidate, totals), candidate.permaLevel.ToDouble(),
                             GearGain(worn, totals), worn.tempLevel.ToDouble(),
                             worn.permaLevel.ToDouble());
}
}  // namespace

// The first affordable offer in panel order that beats what is worn, not the best of them, with
// the slot it goes into.
std::optional<std::pair<std::string, int>> GameView::GearReplacementWorthBuying() const {
  const game::ShopManager* shop = game::ShopManager::Instance();
  const game::EquipmentManager* gear = game::EquipmentManager::Instance();
  if (shop == nullptr || gear == nullptr) return std::nullopt;
  const auto totals = HeroTotals();
  for (const game::ShopDisplay* offer : shop->Offers()) {
    if (offer->equipment == nullptr || offer->currencyType != game::CurrencyType::INGOT) continue;
    if (LargeNumber(offer->purchaseCost) > ingots()) continue;
    const int slot = static_cast<int>(offer->equipment->equipSlot);
    const game::Equipment* worn = gear->currentEquipment[slot].get();
    // Slots with starting gear or nothing belong to GearOffersWorthBuying; skipping them keeps an
    // offer from being wanted by both.
    if (worn == nullptr || worn->tier == game::ItemTier::DEFAULT) continue;
    if (Stronger(*offer->equipment, *worn, totals))
      return std::pair{offer->gameObject().name(), slot};
  }
  return std::nullopt;
}

// Gives the slot rather than the item: the first slot for which the inventory holds something
// stronger. Slots with starting gear or nothing worn give no answer here.
std::optional<int> GameView::GearToWear() const {
  const game::Inventory* inventory = game::Inventory::Instance();
  const game::EquipmentManager* gear = game::EquipmentManager::Instance();
  if (inventory == nullptr || gear == nullptr) return std::nullopt;
  const auto totals = HeroTotals();
  for (const auto& item : inventory->items) {
    // The inventory mixes relics and gear; the cast yields null for what is not equipment, and for
    // an empty entry as well.
    const auto* candidate = dynamic_cast<const game::Equipment*>(item.get());
    if (candidate == nullptr) continue;
    const int slot = static_cast<int>(candidate->equipSlot);
    const game::Equipment* worn = gear->currentEquipment[slot].get();
    if (worn != nullptr && worn->tier != game::ItemTier::DEFAULT &&
        Stronger(*candidate, *worn, totals))
      return slot;
  }
  return std::nullopt;
}

// Two limits apply, the balance and `mostIngots`. With 50 ingots, a limit of 20 and prices of 30,
// 15 and 15, the first is too dear and the second wins, as a tie keeps the lower slot.
std::optional<int> GameView::CheapestPermanentLevel(const LargeNumber& mostIngots) const {
  const game::EquipmentManager* gear = game::EquipmentManager::Instance();
  if (gear == nullptr) return std::nullopt;
  std::optional<int> cheapest;
  for (int slot = 0; slot < game::kEquipmentSlotCount; ++slot) {
    const game::Equipment* item = gear->currentEquipment[slot].get();
    if (item == nullptr || item->tier == game::ItemTier::DEFAULT) continue;
    if (item->currentPermaUpgradeCost > ingots() || item->currentPermaUpgradeCost > mostIngots)
      continue;
    if (!cheapest ||
        item->currentPermaUpgradeCost < gear->currentEquipment[*cheapest]->currentPermaUpgradeCost)
      cheapest = slot;
  }
  return cheapest;
}

namespace {
// The relics of the inventory, in the order the comparison window lists
// them: items of exactly that kind.
std::vector<const game::Artifact*> RelicsWaiting() {
  std::vector<const game::Artifact*> waiting;
  const game::Inventory* inventory = game::Inventory::Instance();
  if (inventory == nullptr) return waiting;
  // The exact type is compared because a position in this list is used as a position in the
  // window: a cast would also let derived kinds in and shift every relic after them.
  for (const auto& item : inventory->items)
    if (item != nullptr && typeid(*item) == typeid(game::Artifact))
      waiting.push_back(static_cast<const game::Artifact*>(item.get()));
  return waiting;
}
}  // namespace

// The larger of the slots open now and those the highest stage stands for: 2 open and 3 by stage
// give 3. RelicToWear uses the open ones alone, as a relic can only go into a row that is there.
int GameView::RelicSlotsEarned() const {
  const game::ArtifactManager* relics = game::ArtifactManager::Instance();
  int slots = relics != nullptr ? relics->maxArtifacts : 0;
  // A slot once seen comes back at the next stage past its threshold, though
  // a launch closes it until then: the player saves for it all the same.
  return std::max(slots, game::ArtifactManager::SlotsAt(highestStage()));
}

// The price holds whether or not the seeds suffice; no value means that no relic is left to buy.
std::optional<LargeNumber> GameView::RelicPriceWanted() const {
  const game::ShopManager* shop = game::ShopManager::Instance();
  const game::ArtifactManager* relics = game::ArtifactManager::Instance();
  if (shop == nullptr || relics == nullptr) return std::nullopt;
  if (shop->purchasableArtifacts.empty()) return std::nullopt;
  return LargeNumber(shop->GetCost());
}

// Either the full price of the next relic or zero, so that spending on levels can hold that much
// back.
LargeNumber GameView::SeedsForTheNextRelic(double dearLevel) const {
  const std::optional<LargeNumber> price = RelicPriceWanted();
  const game::ArtifactManager* relics = game::ArtifactManager::Instance();
  if (!price || relics == nullptr) return kZero;
  std::optional<double> cheapest;
  // Stays empty when no relic is worn, which tells SaveForTheNextRelic that there is no level to
  // weigh against; infinity is only the starting point for the minimum.
  for (const auto& relic : relics->currentArtifacts)
    if (relic != nullptr)
      cheapest = std::min(cheapest.value_or(INFINITY), relic->upgradeCost.ToDouble());
  const int worn = static_cast<int>(relics->currentArtifacts.size());
  // Relics waiting in the inventory already lay claim to rows: 2 worn and 1 waiting of 4 earned
  // leave one free, while a second one waiting leaves none.
  const bool rowFree = worn + static_cast<int>(RelicsWaiting().size()) < RelicSlotsEarned();
  return SaveForTheNextRelic(cheapest, rowFree, dearLevel) ? *price : kZero;
}

bool GameView::RelicWorthBuying() const {
  const std::optional<LargeNumber> price = RelicPriceWanted();
  return price && seeds() >= *price;
}

bool GameView::RelicOffersShown() const {
  const game::ShopManager* shop = game::ShopManager::Instance();
  return shop != nullptr && !shop->shopDisplays.empty();
}

// Gives the offer's button, not the offer itself, since the button is what gets tapped.
engine::GameObject* GameView::FirstRelicOffer() const {
  const game::ShopManager* shop = game::ShopManager::Instance();
  if (shop == nullptr) return nullptr;
  for (const game::ShopDisplay* offer : shop->Offers())
    if (offer->artifact != nullptr) return offer->gameObject().FindPath("purchaseButton");
  return nullptr;
}

std::optional<GameView::RelicWear> GameView::RelicToWear(const Strategy& strategy) const {
  const game::ArtifactManager* relics = game::ArtifactManager::Instance();
  if (relics == nullptr) return std::nullopt;
  const std::vector<const game::Artifact*> waiting = RelicsWaiting();
  if (waiting.empty()) return std::nullopt;
  // An empty entry is entered with a worth of 0 instead of being skipped, so that positions in
  // wornWorths remain row numbers.
  std::vector<double> wornWorths, waitingWorths;
  for (const auto& relic : relics->currentArtifacts)
    wornWorths.push_back(relic != nullptr ? RelicWorth(*relic, strategy) : 0.0);
  for (const game::Artifact* relic : waiting) waitingWorths.push_back(RelicWorth(*relic, strategy));
  // Bounded by the rows the panel has as well as by the open slots, so the choice never names a
  // row that cannot be tapped.
  const int rows = std::min(relics->maxArtifacts, game::ArtifactManager::kRows);
  const std::optional<RelicToPutOn> choice = ChooseRelicToPutOn(wornWorths, waitingWorths, rows);
  if (!choice) return std::nullopt;
  // When nothing is replaced, the relic goes into the first row after the worn ones: with three
  // worn, row 3 counted from 0. The second number is its place in the comparison window's list.
  return RelicWear{choice->replacing.value_or(static_cast<int>(wornWorths.size())),
                   choice->waiting};
}

// The cheapest level that leaves at least `keep` seeds; among equal prices the earlier row stays.
std::optional<int> GameView::RelicToLevel(const LargeNumber& keep) const {
  const game::ArtifactManager* relics = game::ArtifactManager::Instance();
  if (relics == nullptr) return std::nullopt;
  std::optional<int> cheapest;
  const LargeNumber have = seeds();
  for (std::size_t i = 0; i < relics->currentArtifacts.size(); ++i) {
    const game::Artifact* relic = relics->currentArtifacts[i].get();
    // The balance is checked before the subtraction, so the remainder is never negative. With 100
    // seeds and 70 to keep, a level at 30 passes and one at 31 does not.
    if (relic == nullptr || relic->upgradeCost > have || have - relic->upgradeCost < keep) continue;
    if (!cheapest || relic->upgradeCost < relics->currentArtifacts[*cheapest]->upgradeCost)
      cheapest = static_cast<int>(i);
  }
  return cheapest;
}

bool GameView::ShopRefreshDue() const {
  return game::ShopManager::Instance() != nullptr &&
         game::ShopManager::Instance()->refreshAvailable;
}

// Zero means that there is nothing to pay for: no shop, or a free refresh already waiting.
// Otherwise the price follows the time left, 100 for 1800 seconds, rounded up: 900 seconds cost 50
// and 901 cost 51.
int GameView::PaidRefreshPrice() const {
  const game::ShopManager* shop = game::ShopManager::Instance();
  if (shop == nullptr || shop->refreshAvailable) return 0;
  return static_cast<int>(
      std::ceil(static_cast<float>(shop->timeLeft.TotalSeconds()) * 100.0f / 1800.0f));
}

// An empty slot counts as well as one with starting gear, the same test OffersForStartingGear
// applies.
bool GameView::StartingGearLeft() const {
  const game::EquipmentManager* gear = game::EquipmentManager::Instance();
  if (gear == nullptr) return false;
  for (const auto& item : gear->currentEquipment)
    if (item == nullptr || item->tier == game::ItemTier::DEFAULT) return true;
  return false;
}

// Says only that such an offer is on the panel, not that the ingots cover it.
bool GameView::OfferForStartingGear() const {
  return !OffersForStartingGear().empty();
}

// The first in list order that is completed but not yet collected; once collected it drops out, so
// repeated calls work through the list one by one.
std::optional<std::string> GameView::AchievementToCollect() const {
  const game::AchievementManager* achievements = game::AchievementManager::instance;
  if (achievements == nullptr) return std::nullopt;
  for (const game::Achievements& goal : achievements->achievementList)
    if (goal.completed && !goal.collected) return goal.contentID;
  return std::nullopt;
}

std::vector<engine::GameObject*> GameView::IngotsOnGround() const {
  // The objects of the collections in view, in scene order: every such
  // object carries the tag, and nothing else does.
  return engine_.FindGameObjectsWithTag(game::IngotCollection::kTag);
}

// Both must hold: no boost running, so that a break is not spent on top of one, and a reward break
// ready to be shown.
bool GameView::SpeedBoostOffered() const {
  const game::GameManager* game = game::GameManager::instance;
  return game != nullptr && !game->gameSpeedActive && engine_.ads().IsReady("gameSpeedReward");
}

}  // namespace autoplay
