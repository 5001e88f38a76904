/*
 * Builds the objects of tutorial steps 5 to 8 and connects them to the panels, tabs, shop offers
 * and item rows they deal with. Each builder makes the step, adds its window, copies what it needs
 * from the inputs that are present, and then creates the markers from the fields just filled.
 * Targets that exist at build time are passed through MarkerAnchor::Fixed, while shop offers and
 * the relic to choose are passed as functions that search when called. Those functions give null
 * when there is nothing to point at.
 */
#include "tutorial/TutorialLaterSteps.h"

#include "items/EquipmentItemPopupWindow.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopManager.h"
#include "tutorial/MarkerAnchor.h"
#include "tutorial/TutorialStepObject.h"

namespace game {
namespace {

using Context = TutorialBuildContext;

// The purchase button of the first offer in the shop, if any: the one offer
// the shop is left with at step 6.
engine::GameObject* FirstOfferButton() {
  // This function itself is handed to the arrow as its target, so the shop is searched when the
  // target is asked for and not when the step is built. Offers that appear later are therefore
  // found.
  const ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr) return nullptr;
  const std::vector<ShopDisplay*> offers = shop->Offers();
  // The empty test has to come first, since front() on an empty vector is undefined.
  return offers.empty() ? nullptr : offers.front()->gameObject().FindInTree("purchaseButton");
}

// The purchase button of the first relic offer on show.
engine::GameObject* FirstRelicOfferButton() {
  // Takes the offers in list order and stops at the first that carries an artifact: if only the
  // third and fourth do, the third is used. Should that offer have no such button, the later ones
  // are not tried.
  const ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr) return nullptr;
  for (ShopDisplay* offer : shop->Offers())
    if (offer->artifact != nullptr) return offer->gameObject().FindInTree("purchaseButton");
  return nullptr;
}

// In the comparison window, while step 8 runs: its Equip button once a
// relic is chosen, else the first relic listed.
TutorialMarkers::Target ChosenRelic(const TutorialStep8& step,
                                    const EquipmentItemPopupWindow& window) {
  // The step and the window are captured by reference, so both must be alive whenever the marker
  // asks for its target.
  return [&step, &window]() -> engine::GameObject* {
    // The marker is created under the comparison window and not under the step, so it does not go
    // inactive along with the step. This test gives it no target instead.
    if (!step.gameObject().activeInHierarchy()) return nullptr;
    // Testing the whole hierarchy also rules out a button that is active itself but sits under a
    // hidden parent.
    if (window.equipButton != nullptr && window.equipButton->gameObject().activeInHierarchy())
      return &window.equipButton->gameObject();
    // front() must not be called on an empty list, so a window that lists nothing gives null.
    if (window.equipmentParent == nullptr || window.equipmentParent->children().empty())
      return nullptr;
    // Fetched anew on each call and not stored, so a list that has been filled again gives its new
    // first entry and not a stale pointer.
    return window.equipmentParent->children().front().get();
  };
}

// Finds a relic by its uid. The dynamic_cast gives null both for an unknown uid and for an item
// that is not an Artifact, so callers need only the one null check.
const Artifact* RelicNamed(const Context& context, const std::string& uid) {
  return context.in.database != nullptr
             ? dynamic_cast<const Artifact*>(context.in.database->FindItem(uid))
             : nullptr;
}

}  // namespace

TutorialStep5& BuildTutorialStep5(Context& context) {
  auto& step = MakeTutorialStep<TutorialStep5>(context, 5);
  engine::GameObject& object = step.gameObject();
  AddTutorialWindow(context, step, object);
  if (context.in.panels != nullptr) {
    step.equipmentCanvas = context.in.panels->equipmentPanel;
    step.equipmentButtonsCanvas = context.in.panels->equipmentButtonsPanel;
  }
  if (context.in.screen != nullptr) step.equipmentTab = context.in.screen->equipmentTab;
  // The target is null if there is no gear row, or if the row has no child of that name.
  step.upgradeArrow = &context.markers.Arrow(
      object, "upgradeArrow", ArrowDirection::EAST,
      MarkerAnchor::Fixed(Context::Child(context.tutorialGearRow, "upgradeButton")),
      context.Layout(5, "upgradeArrow"));
  step.seedTap = &context.markers.Tap(object, "seedTap", MarkerAnchor::Fixed(context.reseedControl),
                                      context.Layout(5, "seedTap"));
  // The stage is read from the step's class and not repeated here, so a change to kReseedStage
  // carries over to the goal.
  step.waveGoal = &AddWaveGoal(context, object, TutorialStep5::kReseedStage);
  return step;
}

TutorialStep6& BuildTutorialStep6(Context& context) {
  auto& step = MakeTutorialStep<TutorialStep6>(context, 6);
  engine::GameObject& object = step.gameObject();
  AddTutorialWindow(context, step, object);
  // These fields come before the markers because the currency arrows and the shop tap take their
  // targets from them.
  if (const ScreenParts* screen = context.in.screen) {
    step.ingotsObject = screen->ingotsCurrency;
    step.seedsObject = screen->seedsCurrency;
    step.shopTab = screen->shopTab;
    step.equipmentTab = screen->equipmentTab;
  }
  if (context.in.panels != nullptr) {
    step.equipmentCanvas = context.in.panels->equipmentPanel;
    step.equipmentButtonsCanvas = context.in.panels->equipmentButtonsPanel;
  }
  // An id that names an item of another class gives null through the cast, just as an unknown one
  // does.
  if (context.in.database != nullptr)
    step.equipment = dynamic_cast<const Equipment*>(
        context.in.database->FindItem(context.content.tutorialEquipment));
  // One lookup serves both the step and equipmentArrow below, so the two refer to the same button.
  step.equipmentButton = Context::Child(context.tutorialGearRow, "upgradeButton");

  const TutorialMarkers& markers = context.markers;
  step.ingotsArrow =
      &markers.Arrow(object, "ingotsArrow", ArrowDirection::NORTH,
                     MarkerAnchor::Fixed(step.ingotsObject), context.Layout(6, "ingotsArrow"));
  step.seedsArrow =
      &markers.Arrow(object, "seedsArrow", ArrowDirection::NORTH,
                     MarkerAnchor::Fixed(step.seedsObject), context.Layout(6, "seedsArrow"));
  step.shopTabTap = &markers.Tap(object, "shopTabTap", MarkerAnchor::Fixed(step.shopTab),
                                 context.Layout(6, "shopTabTap"));
  // Passed as a function and not through Fixed, because the offer to point at may not be there yet
  // while the step is built.
  step.purchaseItemArrow = &markers.Arrow(object, "purchaseItemArrow", ArrowDirection::EAST,
                                          FirstOfferButton, context.Layout(6, "purchaseItemArrow"));
  step.equipmentArrow = &markers.Arrow(object, "equipmentArrow", ArrowDirection::WEST,
                                       MarkerAnchor::Fixed(step.equipmentButton),
                                       context.Layout(6, "equipmentArrow"));
  return step;
}

TutorialStep7& BuildTutorialStep7(Context& context) {
  auto& step = MakeTutorialStep<TutorialStep7>(context, 7);
  engine::GameObject& object = step.gameObject();
  AddTutorialWindow(context, step, object);
  if (const ScreenParts* screen = context.in.screen) {
    step.treeProgression = screen->treeProgress;
    step.relicsTab = screen->relicsTab;
    step.shopTab = screen->shopTab;
  }
  if (context.in.shop != nullptr) step.relicsExtraButton = context.in.shop->relicsButton;
  if (context.in.panels != nullptr) {
    step.shopCanvas = context.in.panels->shopPanel;
    step.shopButtonsCanvas = context.in.panels->shopButtonsPanel;
  }
  step.achievements = context.achievementsButton;
  if (AchievementManager* achievements = context.in.achievements) {
    step.achievementWindow = achievements->achievementsWindow;
    // The loop variable is a reference because the step keeps the address of the list's own
    // element; a copy would be gone after the loop. The elements must therefore stay in place
    // while the step uses them. If an ID occurs twice, the first match counts.
    for (const Achievements& goal : achievements->achievementList)
      if (goal.ID == context.content.achievement) {
        step.achievement = &goal;
        break;
      }
  }
  // Uids that give no relic are skipped, so the step's list holds no nulls but may be shorter than
  // the content's. Of three uids with the second unknown, the first and third are added, in that
  // order.
  for (const std::string& uid : context.content.stepSevenRelics)
    if (const Artifact* relic = RelicNamed(context, uid)) step.artifacts.push_back(relic);

  const TutorialMarkers& markers = context.markers;
  step.treeProgArrow =
      &markers.Arrow(object, "treeProgArrow", ArrowDirection::NORTH,
                     MarkerAnchor::Fixed(step.treeProgression), context.Layout(7, "treeProgArrow"));
  step.achievementsTap =
      &markers.Tap(object, "achievementsTap", MarkerAnchor::Fixed(context.achievementsButton),
                   context.Layout(7, "achievementsTap"));
  step.reseedTap = &markers.Tap(object, "reseedTap", MarkerAnchor::Fixed(context.reseedControl),
                                context.Layout(7, "reseedTap"));
  step.relicTap = &markers.Tap(object, "relicTap", MarkerAnchor::Fixed(step.relicsExtraButton),
                               context.Layout(7, "relicTap"));
  // Looks for an offer that carries an artifact, where step 6 takes the first offer of whatever
  // kind.
  step.purchaseRelicTap = &markers.Tap(object, "purchaseRelicTap", FirstRelicOfferButton,
                                       context.Layout(7, "purchaseRelicTap"));
  step.relicTabTap = &markers.Tap(object, "relicTabTap", MarkerAnchor::Fixed(step.relicsTab),
                                  context.Layout(7, "relicTabTap"));
  step.waveGoal = &AddWaveGoal(context, object, TutorialStep7::kTreeStage);
  return step;
}

TutorialStep8& BuildTutorialStep8(Context& context, engine::GameObject& step8Window) {
  auto& step = MakeTutorialStep<TutorialStep8>(context, 8);
  engine::GameObject& object = step.gameObject();
  // Steps 2 to 7 pass their own object here; this window goes to the object the caller supplied.
  AddTutorialWindow(context, step, step8Window);
  engine::GameObject* firstSlot = Context::Row(context.relicRows, 0);
  step.relicEquipButton = Context::Child(firstSlot, "compareButton");
  step.relicUpgradeButton = Context::Child(firstSlot, "upgradeButton");
  if (context.in.screen != nullptr) step.clockDuration = context.in.screen->boostTimer;
  // Starts at 1 to leave out the first row. Unlike step 3, which stops at row 4, this takes all
  // the later rows: seven rows give six entries, and one row or none gives an empty list.
  for (std::size_t i = 1; i < context.ritualRows.size(); ++i)
    step.rituals.push_back(context.ritualRows[i]);
  step.artifactSlots = context.laterRelicSlots;

  const TutorialMarkers& markers = context.markers;
  step.equipRelicTap =
      &markers.Tap(object, "equipRelicTap", MarkerAnchor::Fixed(step.relicEquipButton),
                   context.Layout(8, "equipRelicTap"));
  step.upgradeRelicTap =
      &markers.Tap(object, "upgradeRelicTap", MarkerAnchor::Fixed(step.relicUpgradeButton),
                   context.Layout(8, "upgradeRelicTap"));
  step.clock = context.speedButton;
  if (context.in.ads != nullptr) step.watchAdButton = &context.in.ads->speedWatch;
  step.clockTap = &markers.Tap(object, "clockTap", MarkerAnchor::Fixed(step.clock),
                               context.Layout(8, "clockTap"));
  // The relic panels are separate from the equipment panels that steps 5 and 6 receive.
  if (context.in.panels != nullptr) {
    step.relicsCanvas = context.in.panels->artifactPanel;
    step.relicsButtonsCanvas = context.in.panels->artifactButtonsPanel;
  }
  if (context.in.screen != nullptr) step.relicsTab = context.in.screen->relicsTab;
  // Over the comparison window, which is drawn over the tutorial's layer.
  if (context.in.items != nullptr) {
    // The window's own object is the parent, so this marker shows only while the window does.
    // ChosenRelic adds the condition that the step is active.
    EquipmentItemPopupWindow& window = context.in.items->comparison;
    step.chooseRelicTap =
        &markers.Tap(window.gameObject(), "chooseRelicTap", ChosenRelic(step, window),
                     context.Layout(8, "chooseRelicTap"));
  }
  return step;
}

}  // namespace game
