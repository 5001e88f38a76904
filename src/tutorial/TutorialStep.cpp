/*
 * Carries out the life of a tutorial step: Awake finds the window's text and calls the derived
 * Begin, which can show sentences and register handlers. Listen records each handler with a weak
 * reference to its button's lifetime, so that it can be taken off later without touching a
 * destroyed button. A step ends in one of two ways: Complete saves the progress, while Dismiss
 * drops handlers, subscriptions and routines and saves nothing.
 */
#include "tutorial/TutorialStep.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "tutorial/TutorialManager2.h"

namespace game {

void TutorialStep::Awake() {
  // The window's sentence field; the accept button's label is another text.
  if (tutorialWindow != nullptr)
    if (engine::GameObject* field = tutorialWindow->FindInTree("tutorialText"))
      text = field->GetComponent<engine::Text>();
  Begin();
}

void TutorialStep::OnDestroy() {
  subscriptions_.clear();
}

void TutorialStep::Dismiss() {
  // Set before the clean-up, so that from here on Listen adds no handler and SetSentence changes
  // no text.
  dismissed_ = true;
  subscriptions_.clear();
  for (const Handler& handler : handlers_)
    if (!handler.alive.expired()) handler.button->RemoveListener(handler.id);
  handlers_.clear();
  StopAllRoutines();
  CloseWindow();
  gameObject().SetActive(false);
}

void TutorialStep::ShowSentence(int index) {
  SetSentence(index);
  Show(tutorialWindow);
}

void TutorialStep::SetSentence(int index) {
  // An index outside the array keeps the present text: with three sentences, 0 to 2 are accepted.
  if (dismissed_ || text == nullptr || index < 0 || index >= static_cast<int>(sentenceArray.size()))
    return;
  text->text = sentenceArray[static_cast<std::size_t>(index)];
}

void TutorialStep::CloseWindow() {
  Hide(tutorialWindow);
}

engine::Button::HandlerId TutorialStep::Listen(engine::Button* button,
                                               std::function<void()> handler) {
  // The id 0 stands for "nothing registered", and Unlisten ignores it.
  if (button == nullptr || dismissed_) return 0;
  const engine::Button::HandlerId id = button->AddListener(std::move(handler));
  handlers_.push_back({button, id, button->gameObject().lifetime()});
  return id;
}

void TutorialStep::Unlisten(engine::Button* button, engine::Button::HandlerId& id) {
  if (button == nullptr || id == 0) return;
  std::erase_if(handlers_, [&](const Handler& h) {
    if (h.button != button || h.id != id) return false;
    if (!h.alive.expired()) button->RemoveListener(id);
    return true;
  });
  // Clearing the caller's id makes a second call harmless.
  id = 0;
}

void TutorialStep::RemoveAcceptHandlers() {
  if (acceptButton == nullptr) return;
  acceptButton->RemoveAllListeners();
  // The records go too, or Dismiss would later try to remove handlers that are already off the
  // button.
  std::erase_if(handlers_, [this](const Handler& h) { return h.button == acceptButton; });
}

void TutorialStep::Complete(bool removeAcceptHandlers) {
  // The key is written even when there is no manager, so the progress is kept. Handlers on buttons
  // other than the accept button stay registered.
  engine().preferences().SetInt(TutorialManager2::KeyOf(Number()), 1);
  if (TutorialManager2* manager = TutorialManager2::instance)
    manager->CompleteFlag(Number()) = true;
  if (removeAcceptHandlers) RemoveAcceptHandlers();
  gameObject().SetActive(false);
}

bool TutorialStep::HasKey(const char* key) const {
  return engine().preferences().HasKey(key);
}

void TutorialStep::Show(engine::GameObject* object) {
  if (object != nullptr) object->SetActive(true);
}

void TutorialStep::Hide(engine::GameObject* object) {
  if (object != nullptr) object->SetActive(false);
}

void TutorialStep::ShowArrow(engine::GameObject* arrow, const char* trigger) {
  if (arrow == nullptr) return;
  arrow->SetActive(true);
  // The animator sits on the marker's picture, a child of the root, hence the search through the
  // children.
  if (auto* animator = arrow->GetComponentInChildren<engine::Animator>(true))
    animator->SetTrigger(trigger);
}

engine::Button* TutorialStep::ButtonOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace game
