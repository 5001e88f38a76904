/*
 * Assembles the tutorial from controls that other features have already built. A
 * TutorialBuildContext carries the work along: Gather fills it with rows and buttons,
 * HideUntilRevealed switches off what a new player should not see, then the portal and the soul
 * spawn are added and the step builders receive it. Wire copies the same pointers into the
 * manager, which later shows what was hidden here. Absent inputs leave null pointers or empty
 * lists behind, so the code tests them before use. The order in BuildTutorial matters, because
 * later stages use what earlier ones stored.
 */
#include "tutorial/TutorialScene.h"

#include "items/ArtifactDisplay.h"
#include "items/EquipmentManager.h"
#include "platform/SpriteRenderer.h"
#include "tutorial/SkipTutorial.h"
#include "tutorial/TutorialFirstSteps.h"
#include "tutorial/TutorialLaterSteps.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using Context = TutorialBuildContext;

// The portal stands over the enemies' spawn, a little raised so that its
// foot meets theirs; the gravestone's soul rises just above the stone.
constexpr engine::Vector3 kPortalRise{0, 0.3f, 0};
constexpr engine::Vector3 kSoulSpawn{0.8f, 1.7f, 0};

void Hide(engine::GameObject* object) {
  if (object != nullptr) object->SetActive(false);
}

// Leaves out the first row, which stays visible from the start. The size test also covers an empty
// list, where begin() + 1 would be out of range.
std::vector<engine::GameObject*> Tail(const std::vector<engine::GameObject*>& rows) {
  return rows.size() > 1 ? std::vector<engine::GameObject*>(rows.begin() + 1, rows.end())
                         : std::vector<engine::GameObject*>{};
}

// Finds the objects by walking the other features' panels; the pointers collected are borrowed,
// not owned. It must run before HideUntilRevealed, because later relic slots are chosen by being
// active: afterwards they could not be told from rows that were inactive anyway. With four relic
// rows of which the last is inactive, rows 1 and 2 become later slots, row 0 stays in view and row
// 3 is left alone.
void Gather(Context& context) {
  const TutorialInputs& in = context.in;
  if (in.rituals != nullptr && in.rituals->ritualDisplayParent != nullptr)
    for (const auto& row : in.rituals->ritualDisplayParent->children())
      context.ritualRows.push_back(row.get());
  if (engine::GameObject* panel =
          in.panels != nullptr ? Context::ObjectOf(in.panels->artifactPanel) : nullptr)
    for (const auto& child : panel->children())
      if (child->GetComponent<ArtifactDisplay>() != nullptr)
        context.relicRows.push_back(child.get());
  // Further rows come with the stage, as the relics decide.
  for (std::size_t i = 1; i < context.relicRows.size(); ++i)
    if (context.relicRows[i]->activeSelf()) context.laterRelicSlots.push_back(context.relicRows[i]);
  // Stays null when the database is absent, the item is not found or it is not Equipment; no gear
  // row is then picked.
  const auto* gear =
      in.database != nullptr
          ? dynamic_cast<const Equipment*>(in.database->FindItem(context.content.tutorialEquipment))
          : nullptr;
  if (in.reseed != nullptr) context.reseedControl = in.reseed->openControl;
  // The marker of a new achievement sits on the button that opens them.
  if (in.achievements != nullptr && in.achievements->notification != nullptr)
    context.achievementsButton = in.achievements->notification->parent();
  if (in.ads != nullptr) context.speedButton = &in.ads->speedButton;
  const EquipmentManager* equipment = in.items != nullptr ? &in.items->equipment : nullptr;
  if (gear != nullptr && equipment != nullptr && equipment->equipmentDisplayParent != nullptr) {
    const auto& rows = equipment->equipmentDisplayParent->children();
    // The slot's number serves as the row's index, so the display's children must stand in slot
    // order: value 2 means the third row. A value beyond the rows, or a negative one, which
    // becomes huge in the cast, fails the test below and leaves the row unset.
    const auto slot = static_cast<std::size_t>(gear->equipSlot);
    if (slot < rows.size()) context.tutorialGearRow = rows[slot].get();
  }
}

// As a new player first sees the game: one ritual, no balances, no figures
// of the battle, the rituals tab alone, one relic slot, and neither the
// achievements nor the speed boost.
void HideUntilRevealed(const Context& context) {
  // Ritual rows are not touched here: the manager hides those itself when it wakes.
  if (const ScreenParts* screen = context.in.screen) {
    for (engine::GameObject* part :
         {screen->soulsCurrency, screen->seedsCurrency, screen->ingotsCurrency,
          screen->waveContainer, screen->killsContainer, screen->treeProgress, screen->boostTimer,
          screen->equipmentTab, screen->relicsTab, screen->shopTab})
      Hide(part);
  }
  if (context.in.shop != nullptr) Hide(context.in.shop->relicsButton);
  Hide(context.achievementsButton);
  Hide(context.speedButton);
  for (engine::GameObject* slot : context.laterRelicSlots) Hide(slot);
}

// Starts inactive, to be shown through the manager or a step. With a ground spawn at (5, -1, 0)
// the portal stands at (5, -0.7, 0); without one it keeps the position a new object has.
engine::GameObject& BuildPortal(engine::Scene& scene, const TutorialContent& content,
                                const BattleManager* battle) {
  engine::GameObject& portal = scene.CreateObject("portal");
  if (battle != nullptr && battle->groundSpawn != nullptr)
    portal.transform.position = battle->groundSpawn->transform.position + kPortalRise;
  auto& sprite = portal.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = content.portalSprite;
  sprite.size = Context::kPortalSize;
  sprite.sortingOrder = Context::kPortalSortingOrder;
  portal.SetActive(false);
  return portal;
}

// Must run while the manager's object is still inactive. Relic ids that are not found, or that
// name something other than an Artifact, are skipped, so the manager's list holds no nulls.
void Wire(TutorialManager2& manager, const Context& context,
          const std::vector<engine::GameObject*>& steps) {
  manager.rituals = Tail(context.ritualRows);
  manager.artifactSlots = context.laterRelicSlots;
  if (context.in.database != nullptr)
    for (const std::string& uid : context.content.tutorialRelics)
      if (const auto* relic = dynamic_cast<const Artifact*>(context.in.database->FindItem(uid)))
        manager.artifacts.push_back(relic);
  manager.portal = context.portal;
  if (const ScreenParts* screen = context.in.screen) {
    manager.waveContainer = screen->waveContainer;
    manager.killsText = screen->killsContainer;
    manager.soulsCurrency = screen->soulsCurrency;
    manager.ingotsCurrency = screen->ingotsCurrency;
    manager.seedsCurrency = screen->seedsCurrency;
    manager.treeProgress = screen->treeProgress;
    manager.clockTimer = screen->boostTimer;
    manager.equipmentTab = screen->equipmentTab;
    manager.relicsTab = screen->relicsTab;
    manager.shopTab = screen->shopTab;
  }
  if (context.in.shop != nullptr) manager.relicsExtraButton = context.in.shop->relicsButton;
  manager.achievementButton = context.achievementsButton;
  manager.clock = context.speedButton;
  // Position i belongs to step i + 2, so steps[0] goes to tutorialStep2 and steps[6] to
  // tutorialStep8. The bound is the size of `steps`, which therefore may not exceed the seven
  // fields.
  engine::GameObject** fields[] = {&manager.tutorialStep2, &manager.tutorialStep3,
                                   &manager.tutorialStep4, &manager.tutorialStep5,
                                   &manager.tutorialStep6, &manager.tutorialStep7,
                                   &manager.tutorialStep8};
  for (std::size_t i = 0; i < steps.size(); ++i) *fields[i] = steps[i];
}

}  // namespace

TutorialManager2& BuildTutorial(engine::Scene& scene, const TutorialContent& content,
                                const TutorialMarkers& markers, const TutorialInputs& in) {
  // Without the shell's guidance layer the tutorial gets a canvas of its own.
  engine::GameObject& canvas = in.screen != nullptr && in.screen->guidanceLayer != nullptr
                                   ? ui::Fill(*in.screen->guidanceLayer, "tutorial")
                                   : ui::Canvas(scene, "tutorial");
  Context context{canvas, content, markers, in};
  Gather(context);
  HideUntilRevealed(context);
  // The portal and the soul spawn go into the context before the steps are built, since the step
  // builders are handed that context.
  context.portal = &BuildPortal(scene, content, in.battle);
  engine::GameObject& spring = scene.CreateObject("soulSpawn");
  spring.transform.position = kSoulSpawn;
  context.soulSpawn = &spring;

  // Under the steps, so that step 8's markers are drawn over its veil.
  engine::GameObject& closingWindow = ui::Fill(canvas, "tutorialClosingWindow");
  // Entries of a braced list are evaluated from left to right, so the steps are created in the
  // order 2 to 8 and land where Wire expects them.
  std::vector<engine::GameObject*> steps = {
      &BuildTutorialStep2(context).gameObject(),
      &BuildTutorialStep3(context).gameObject(),
      &BuildTutorialStep4(context).gameObject(),
      &BuildTutorialStep5(context).gameObject(),
      &BuildTutorialStep6(context).gameObject(),
      &BuildTutorialStep7(context).gameObject(),
      &BuildTutorialStep8(context, closingWindow).gameObject()};

  // Wired asleep: the manager reveals the finished steps when it wakes,
  // after everything else in the scene has.
  engine::GameObject& holder = scene.CreateObject("TutorialManager2");
  holder.SetActive(false);
  auto& manager = holder.AddComponent<TutorialManager2>();
  Wire(manager, context, steps);
  // The control is given the manager, so it comes after it, and it is stored before the manager
  // wakes. With no screen parts, skipControl stays null.
  if (in.screen != nullptr)
    manager.skipControl = BuildSkipTutorial(*in.screen, content.skip, manager);
  // Activation runs the manager's Awake, which works on the pointers set above; anything wired
  // later would be missed by that first reveal.
  holder.SetActive(true);
  return manager;
}

}  // namespace game
