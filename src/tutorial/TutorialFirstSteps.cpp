/*
 * Builds the objects of tutorial steps 2 to 4 and fills in the pointers their components work
 * with. Each builder makes the step's component first, then adds its window and any picture, sound
 * or animation, and last hangs markers on controls found through the shared context. The lookups
 * turn a missing input into a null pointer, and the markers are made even when their target is
 * null, so a builder returns its step in either case. What a marker points at has to be created or
 * looked up before the marker is made.
 */
#include "tutorial/TutorialFirstSteps.h"

#include <memory>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/SpriteRenderer.h"
#include "tutorial/MarkerAnchor.h"
#include "tutorial/TutorialStepObject.h"

namespace game {
namespace {

using Context = TutorialBuildContext;

// The gravestone stands on the battlefield between the hero and the enemies'
// spawn, in screen units of the interface over the world.
constexpr engine::Rect kGravestone{276, 346, 64, 76};

// Gives Context::Child an object to search in. A null group stays null, which Child accepts.
engine::GameObject* Strip(engine::PanelGroup* group) {
  return Context::ObjectOf(group);
}

}  // namespace

TutorialStep2& BuildTutorialStep2(Context& context) {
  auto& step = MakeTutorialStep<TutorialStep2>(context, 2);
  engine::GameObject& object = step.gameObject();
  engine::GameObject& grave = ui::Place(object, "gravestone", kGravestone.x, kGravestone.y,
                                        kGravestone.width, kGravestone.height);
  ui::AddImage(grave, context.content.gravestoneSprite, engine::Color::White());
  auto& sound = grave.AddComponent<engine::AudioSource>();
  sound.clip = context.content.gravestoneSound;
  // The listener holds the step by reference, so the button must not be clicked once the step is
  // destroyed.
  grave.AddComponent<engine::Button>().AddListener([&step] { step.GravestoneClicked(); });
  step.graveButton = &grave;
  step.audioSource = &sound;
  step.soulSpawn = context.soulSpawn;
  AddTutorialWindow(context, step, object);

  const TutorialMarkers& markers = context.markers;
  step.graveArrow = &markers.Arrow(object, "graveArrow", ArrowDirection::SOUTH,
                                   MarkerAnchor::Fixed(&grave), context.Layout(2, "graveArrow"));
  // Without a screen this is null, and both the step's field and the arrow's target receive that
  // null.
  engine::GameObject* souls =
      context.in.screen != nullptr ? context.in.screen->soulsCurrency : nullptr;
  step.soulsCurrencyObj = souls;
  step.soulArrow = &markers.Arrow(object, "soulArrow", ArrowDirection::NORTH,
                                  MarkerAnchor::Fixed(souls), context.Layout(2, "soulArrow"));
  return step;
}

TutorialStep3& BuildTutorialStep3(Context& context) {
  auto& step = MakeTutorialStep<TutorialStep3>(context, 3);
  engine::GameObject& object = step.gameObject();
  AddTutorialWindow(context, step, object);
  // Row checks the index, so an empty list gives null here; the component lookup is then skipped,
  // and the Child call for the first arrow gives null too.
  engine::GameObject* first = Context::Row(context.ritualRows, 0);
  step.ritual = first != nullptr ? first->GetComponent<RitualDisplay>() : nullptr;
  // Row 0 is left out because it is already held in `first`. Row gives null past the end, so a
  // list of three rows adds only rows 1 and 2, and no null entry gets into the array.
  for (std::size_t i = 1; i <= 4; ++i)
    if (engine::GameObject* row = Context::Row(context.ritualRows, i))
      step.ritualsArray.push_back(row);
  // The amount button is not part of a ritual row: it is searched for by name under the panel that
  // holds the rituals' buttons.
  engine::GameObject* amounts =
      context.in.panels != nullptr ? Strip(context.in.panels->ritualsButtonsPanel) : nullptr;
  step.upgradeArrow =
      &context.markers.Arrow(object, "upgradeArrow", ArrowDirection::EAST,
                             MarkerAnchor::Fixed(Context::Child(first, "upgradeButton")),
                             context.Layout(3, "upgradeArrow"));
  step.upgradeArrow2 =
      &context.markers.Arrow(object, "upgradeArrow2", ArrowDirection::WEST,
                             MarkerAnchor::Fixed(Context::Child(amounts, "ritualAmountx10")),
                             context.Layout(3, "upgradeArrow2"));
  return step;
}

TutorialStep4& BuildTutorialStep4(Context& context) {
  auto& step = MakeTutorialStep<TutorialStep4>(context, 4);
  engine::GameObject& object = step.gameObject();

  // The portal opening, at the portal's place in the world.
  engine::GameObject& opening = object.CreateChild("portalAnim");
  // The position is taken once, at build time. Without a portal the opening stays where it was
  // created.
  if (context.portal != nullptr) opening.transform.position = context.portal->transform.position;
  auto& sprite = opening.AddComponent<engine::SpriteRenderer>();
  sprite.size = Context::kPortalSize;
  sprite.sortingOrder = Context::kPortalSortingOrder;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {{.name = "opening", .clip = context.content.portalOpening}};
  opening.AddComponent<engine::Animator>().SetController(std::move(controller));
  // The opening starts inactive, and the step keeps it in portalAnim so that it can be switched on
  // from there.
  opening.SetActive(false);
  step.portalAnim = &opening;
  step.portal = context.portal;
  AddTutorialWindow(context, step, object);

  const ScreenParts* screen = context.in.screen;
  // Set before the markers, which are given step.waveText and step.equipmentTab as their targets.
  if (screen != nullptr) {
    step.killsText = screen->killsContainer;
    step.waveText = screen->waveContainer;
    step.equipmentTab = screen->equipmentTab;
  }
  step.waveArrow =
      &context.markers.Arrow(object, "waveArrow", ArrowDirection::NORTH,
                             MarkerAnchor::Fixed(step.waveText), context.Layout(4, "waveArrow"));
  step.equipmentTap =
      &context.markers.Tap(object, "equipmentTap", MarkerAnchor::Fixed(step.equipmentTab),
                           context.Layout(4, "equipmentTap"));
  engine::GameObject* first = Context::Row(context.ritualRows, 0);
  step.ritual = first != nullptr ? first->GetComponent<RitualDisplay>() : nullptr;
  if (context.in.battle != nullptr) step.spawnPoint = context.in.battle->groundSpawn;
  // The stats come from the template of the enemy, not from one in battle. The lookup's result is
  // used without a null check, so the content's id has to name a known enemy.
  if (context.in.battleTemplates != nullptr)
    step.enemy =
        context.in.battleTemplates->Enemy(context.content.tutorialEnemy).GetComponent<EnemyStats>();
  return step;
}

}  // namespace game
