/*
 * Drives the tutorial from one preference key and one complete flag per step. Awake hides the
 * ritual rows and then gives back what the finished steps had revealed; Update keeps the first
 * unfinished step active and switches the manager's own object off when none is left. Reveals are
 * decided by the stored keys and the current step by the flags, so the two have to agree.
 * FinishTutorial takes the short way: it dismisses the unfinished steps, marks all of them done
 * and runs the same reveal.
 */
#include "tutorial/TutorialManager2.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "core/SharedInstance.h"
#include "items/ArtifactManager.h"
#include "items/Inventory.h"
#include "platform/Engine.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialStep.h"

namespace game {
namespace {

void Show(engine::GameObject* object) {
  if (object != nullptr) object->SetActive(true);
}

// Looks at the object's own switch only, so an object under a hidden parent still counts as shown.
bool Shown(const engine::GameObject* object) {
  return object != nullptr && object->activeSelf();
}

bool AllShown(const std::vector<engine::GameObject*>& objects) {
  // The emptiness test is needed because all_of is true for an empty range, which would report a
  // missing list as shown.
  return !objects.empty() && std::all_of(objects.begin(), objects.end(), Shown);
}

// Relics are matched by UID, not by address, so a separate object for the same relic counts as
// owned whether it is worn or in the inventory. Empty slots are skipped.
bool Owned(const Artifact& relic) {
  if (const ArtifactManager* relics = ArtifactManager::Instance())
    for (const auto& worn : relics->currentArtifacts)
      if (worn != nullptr && worn->UID == relic.UID) return true;
  if (const Inventory* inventory = Inventory::Instance())
    for (const auto& item : inventory->items)
      if (item != nullptr && item->UID == relic.UID) return true;
  return false;
}

}  // namespace

TutorialManager2* TutorialManager2::instance = nullptr;

std::string TutorialManager2::KeyOf(int step) {
  return "tutorial" + std::to_string(step);
}

// Returns a reference so that callers can set the flag as well as read it. Numbers outside 2 to 7
// all land on step 8's flag, so callers must stay within the range of steps.
bool& TutorialManager2::CompleteFlag(int step) {
  switch (step) {
    case 2:
      return tutorial2Complete;
    case 3:
      return tutorial3Complete;
    case 4:
      return tutorial4Complete;
    case 5:
      return tutorial5Complete;
    case 6:
      return tutorial6Complete;
    case 7:
      return tutorial7Complete;
    default:
      return tutorial8Complete;
  }
}

bool TutorialManager2::CompleteFlag(int step) const {
  // The cast lets the const version share the switch above; it only reads, so the object is not
  // changed.
  return const_cast<TutorialManager2*>(this)->CompleteFlag(step);
}

engine::GameObject* TutorialManager2::StepObject(int step) const {
  // The array has to follow the step numbers, as the index is the distance from the first step:
  // step 4 is the third entry.
  engine::GameObject* const steps[] = {tutorialStep2, tutorialStep3, tutorialStep4, tutorialStep5,
                                       tutorialStep6, tutorialStep7, tutorialStep8};
  if (step < kFirstStep || step > kLastStep) return nullptr;
  return steps[step - kFirstStep];
}

TutorialStep* TutorialManager2::Step(int step) const {
  engine::GameObject* object = StepObject(step);
  return object != nullptr ? object->GetComponent<TutorialStep>() : nullptr;
}

// The first gap counts, not the highest finished step: with 2, 3 and 5 complete the answer is 4.
// Zero means that every step is complete.
int TutorialManager2::CurrentStep() const {
  for (int step = kFirstStep; step <= kLastStep; ++step)
    if (!CompleteFlag(step)) return step;
  return 0;
}

void TutorialManager2::SetAllTutorialKeys() {
  for (int step = kFirstStep; step <= kLastStep; ++step) {
    // Key and flag are written together: the reveal reads the key, while CurrentStep reads the
    // flag.
    engine().preferences().SetInt(KeyOf(step), 1);
    CompleteFlag(step) = true;
  }
}

// Each finished step reveals what it showed while it ran and leaves the
// battle in the mode it left it in, so that a returning player goes on from
// the same place.
void TutorialManager2::RevealFinishedSteps() {
  // Only the presence of a key matters below; its stored value is not read. The blocks must stay
  // in step order because later ones override battle modes set by earlier ones: step 4 turns
  // reseedBattle on, step 6 turns it off and treeProgressBattle on, and step 7 turns that off
  // again.
  const engine::PreferenceStore& prefs = engine().preferences();
  BattleManager* battle = BattleManager::instance;
  if (prefs.HasKey(KeyOf(2))) {
    Show(soulsCurrency);
    tutorial2Complete = true;
  }
  if (prefs.HasKey(KeyOf(3))) {
    tutorial3Complete = true;
    // Step 3 brings back at most the first four rows; the remaining ones wait for step 8.
    for (std::size_t i = 0; i < rituals.size() && i < 4; ++i) Show(rituals[i]);
  }
  if (prefs.HasKey(KeyOf(4))) {
    Show(portal);
    if (battle != nullptr) battle->reseedBattle = true;
    tutorial4Complete = true;
    Show(equipmentTab);
    Show(killsText);
    Show(waveContainer);
  }
  if (prefs.HasKey(KeyOf(5))) tutorial5Complete = true;
  if (prefs.HasKey(KeyOf(6))) {
    // Step 6 left the reseed mode for the tree's: a battle held at the
    // reseed stage could never reach the tree's next age.
    if (battle != nullptr) {
      battle->reseedBattle = false;
      battle->treeProgressBattle = true;
    }
    Show(ingotsCurrency);
    Show(seedsCurrency);
    Show(shopTab);
    tutorial6Complete = true;
  }
  if (prefs.HasKey(KeyOf(7))) {
    Show(treeProgress);
    Show(achievementButton);
    Show(relicsExtraButton);
    Show(relicsTab);
    // Step 7 stopped the battle for the rest of the tutorial.
    if (battle != nullptr) battle->treeProgressBattle = false;
    tutorial7Complete = true;
  }
  if (prefs.HasKey(KeyOf(8))) {
    Show(clock);
    Show(clockTimer);
    tutorial8Complete = true;
    for (engine::GameObject* ritual : rituals) Show(ritual);
    for (engine::GameObject* slot : artifactSlots) Show(slot);
    MakeBuyable(artifacts);
    if (battle != nullptr) battle->tutorialOver = true;
    if (skipControl != nullptr) skipControl->SetActive(false);
  }
}

void TutorialManager2::FinishTutorial() {
  // Dismissal has to come before the keys are set, because afterwards every flag is true and this
  // condition would skip all the steps.
  for (int step = kFirstStep; step <= kLastStep; ++step)
    if (TutorialStep* running = Step(step); running != nullptr && !CompleteFlag(step))
      running->Dismiss();
  SetAllTutorialKeys();
  RevealFinishedSteps();
}

// Adds each relic at most once, so repeated calls do no harm: null, owned and already listed
// relics are passed over. The list is searched by pointer, which works as long as relics come from
// the same database object. Costs are updated only after an actual addition.
void TutorialManager2::MakeBuyable(const std::vector<const Artifact*>& relics) {
  ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr) return;
  for (const Artifact* relic : relics) {
    if (relic == nullptr || Owned(*relic)) continue;
    std::vector<const Artifact*>& listed = shop->purchasableArtifacts;
    if (std::find(listed.begin(), listed.end(), relic) != listed.end()) continue;
    listed.push_back(relic);
    shop->UpdateCost();
  }
}

std::vector<std::string> TutorialManager2::ShownParts() const {
  struct Named {
    const char* name;
    const engine::GameObject* object;
  };
  const Named parts[] = {{"portal", portal},
                         {"waveContainer", waveContainer},
                         {"killsText", killsText},
                         {"soulsCurrency", soulsCurrency},
                         {"ingotsCurrency", ingotsCurrency},
                         {"seedsCurrency", seedsCurrency},
                         {"treeProgress", treeProgress},
                         {"achievementButton", achievementButton},
                         {"clock", clock},
                         {"clockTimer", clockTimer},
                         {"equipmentTab", equipmentTab},
                         {"relicsTab", relicsTab},
                         {"relicsExtraButton", relicsExtraButton},
                         {"shopTab", shopTab}};
  std::vector<std::string> shown;
  // A list is reported under a single name, and only when all its members are shown; one hidden
  // row leaves the name out.
  if (AllShown(rituals)) shown.push_back("rituals");
  if (AllShown(artifactSlots)) shown.push_back("artifactSlots");
  for (const Named& part : parts)
    if (Shown(part.object)) shown.push_back(part.name);
  return shown;
}

void TutorialManager2::Awake() {
  SharedInstance<TutorialManager2>::Claim(instance, *this);
  // Runs before the reveal so that the keys it writes are taken into account in the same Awake.
  if (setAllTutorialKeys) SetAllTutorialKeys();
  // Hiding comes first; after RevealFinishedSteps it would undo the rows that finished steps had
  // earned.
  for (engine::GameObject* ritual : rituals)
    if (ritual != nullptr) ritual->SetActive(false);
  RevealFinishedSteps();
}

void TutorialManager2::Update() {
  const int step = CurrentStep();
  if (step == 0) {
    gameObject().SetActive(false);
    return;
  }
  // A step object that is switched off while its flag is still unset is switched on again at the
  // next update, so a step has to set its flag to stay closed.
  if (engine::GameObject* object = StepObject(step); object != nullptr && !object->activeSelf())
    object->SetActive(true);
}

void TutorialManager2::OnDestroy() {
  SharedInstance<TutorialManager2>::Release(instance, *this);
}

// Pointers are rewritten in place, hence the references and the addresses of fields. A new
// GameObject pointer in the manager must be added here, or it keeps its old target after
// remapping.
void TutorialManager2::RemapReferences(const engine::ReferenceMap& map) {
  for (engine::GameObject*& object : rituals) map.Remap(object);
  for (engine::GameObject*& object : artifactSlots) map.Remap(object);
  for (engine::GameObject** object :
       {&portal,        &waveContainer, &killsText,         &treeStage,     &tutorialStep2,
        &tutorialStep3, &tutorialStep4, &tutorialStep5,     &tutorialStep6, &tutorialStep7,
        &tutorialStep8, &soulsCurrency, &ingotsCurrency,    &seedsCurrency, &waveNumber,
        &kills,         &treeProgress,  &achievementButton, &clock,         &clockTimer,
        &equipmentTab,  &relicsTab,     &relicsExtraButton, &shopTab,       &skipControl})
    map.Remap(*object);
}

}  // namespace game
