#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEvent.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace game {

// What the seven tutorial steps share: a window that shows their sentences
// with an accept button, the sentence they are at, the markers they show
// and hide, and the way they finish. A step begins when its object is first
// activated (the tutorial manager does it), and it finishes by writing its
// key, setting its flag on the manager and deactivating its object.
class TutorialStep : public engine::Component {
 public:
  engine::GameObject* tutorialWindow = nullptr;
  engine::Button* acceptButton = nullptr;
  std::vector<std::string> sentenceArray;
  int sentenceIndex = 0;         // the next or current sentence
  engine::Text* text = nullptr;  // the window's text, found when the step begins

  // Its number, 2 to 8.
  virtual int Number() const = 0;
  // Ends the step for good without finishing it, as skipping the tutorial
  // does: it hears nothing more, keeps no handler on any control, and its
  // object and window go.
  void Dismiss();

  // The step begins here, once.
  void Awake() final;
  void OnDestroy() override;

 protected:
  // The step's own start, once its window's text is found.
  virtual void Begin() = 0;

  // The window shows sentence `index` (nothing past the last).
  void ShowSentence(int index);
  // Only the text becomes sentence `index`; the window is left as it is.
  void SetSentence(int index);
  void CloseWindow();
  // Adds `handler` to `button` and keeps track of it, so that Dismiss and
  // the step's own removals can take it off again.
  engine::Button::HandlerId Listen(engine::Button* button, std::function<void()> handler);
  void Unlisten(engine::Button* button, engine::Button::HandlerId& id);
  void RegisterAccept(std::function<void()> handler) { Listen(acceptButton, std::move(handler)); }
  // Every handler on the accept button goes, whoever added it.
  void RemoveAcceptHandlers();
  // Hub listeners stay for as long as the step lives, after it finished
  // too, unless the step resets the subscription kept here.
  Subscription& Hear(Subscription subscription) {
    subscriptions_.push_back(std::make_unique<Subscription>(std::move(subscription)));
    return *subscriptions_.back();
  }
  // Writes the step's key, sets its flag on the manager, takes the handlers
  // off the accept button when asked to, and deactivates the step's object.
  void Complete(bool removeAcceptHandlers = true);
  // Tells whether a preference key is present.
  bool HasKey(const char* key) const;

  static void Show(engine::GameObject* object);
  static void Hide(engine::GameObject* object);
  // Shows an arrow and tells its animation which way to point ("up",
  // "right", "left").
  static void ShowArrow(engine::GameObject* arrow, const char* trigger);
  // The button on `object`, or null.
  static engine::Button* ButtonOf(engine::GameObject* object);

 private:
  struct Handler {
    engine::Button* button;
    engine::Button::HandlerId id;
    // A button made while the game runs (a shop offer's) may go first.
    std::weak_ptr<const void> alive;
  };
  std::vector<Handler> handlers_;
  std::vector<std::unique_ptr<Subscription>> subscriptions_;
  bool dismissed_ = false;
};

// Supplies a step's type name; steps belong to the scene and are never copied.
template <class Derived>
class TutorialStepOf : public TutorialStep {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
};

}  // namespace game
