/*
 * Checks how an animator moves between named states, advances their clips and announces clip
 * events. The fixture holds one object with a sprite renderer, an animator and a listener; tests
 * set parameters or play a state, run engine frames by hand, then compare the shown sprite, the
 * clip's progress and the event names heard. Progress is time divided by clip length and keeps
 * counting over the passes of a looping clip, so 1.5 means half way through the second pass. The
 * fixture sets the controller and wires the listener before its first frame, because that frame
 * starts the components.
 */
#include "platform/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using Names = std::vector<std::string>;

// Notes every animation event with the clip's progress when it came.
struct EventLog : engine::ComponentOf<EventLog> {
  static constexpr std::string_view kTypeName = "EventLog";
  // Not owned, and they must outlive the listener. This one is used without a check, so it has to
  // be set before the first event; the other two members may stay unset.
  Names* names = nullptr;
  std::vector<float>* moments = nullptr;
  std::function<void(EventLog&, std::string_view)> react;

  void OnAnimationEvent(std::string_view name) override {
    names->emplace_back(name);
    if (moments != nullptr)
      moments->push_back(gameObject().GetComponent<Animator>()->normalizedTime());
    // Comes last because a handler may remove this very object; the listener reads none of its
    // members after the call.
    if (react) react(*this, name);
  }
};

// A clip lasts frames times frameDuration: 4 frames of 0.125 s make 0.5 s. Frame names are the
// clip's name plus an index from zero, so "attack" runs from attack0 to attack3.
AnimationClip Clip(const std::string& name, int frames, float frameDuration, bool loop,
                   std::vector<AnimationClip::Event> events = {}) {
  AnimationClip clip;
  clip.name = name;
  for (int i = 0; i < frames; ++i) clip.frames.push_back(name + std::to_string(i));
  clip.frameDuration = frameDuration;
  clip.loop = loop;
  clip.events = std::move(events);
  return clip;
}

// Times are binary fractions, so that sums of frame times are exact.
std::shared_ptr<const AnimatorController> HeroController() {
  auto controller = std::make_shared<AnimatorController>();
  // Walk follows its bool, attack is entered by a trigger and leaves when its clip ends, and spin
  // has no entry condition, so tests reach it through Play.
  controller->states = {
      {.name = "idle", .clip = Clip("idle", 2, 0.25f, true)},
      {.name = "walk",
       .clip = Clip("walk", 2, 0.25f, true),
       .enterOnBool = "walking",
       .exitTo = "idle"},
      // 0.5 s, the blow half way.
      {.name = "attack",
       .clip = Clip("attack", 4, 0.125f, false, {{0.25f, "Attack"}}),
       .enterOnTrigger = "attack",
       .exitTo = "idle"},
      // 0.5 s a pass; events listed out of order.
      {.name = "spin",
       .clip = Clip("spin", 4, 0.125f, true, {{0.5f, "End"}, {0, "Start"}, {0.25f, "Mid"}})},
  };
  controller->defaultState = "idle";
  return controller;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Declared before the engine so that they are destroyed after it, since the listener points at
  // both. The members below also depend on this order: the object needs the engine, the components
  // need the object.
  Names names;
  std::vector<float> moments;
  testing_support::TestEngine test;
  GameObject& hero = test.scene().CreateObject("hero");
  engine::SpriteRenderer& sprite = hero.AddComponent<engine::SpriteRenderer>();
  Animator& animator = hero.AddComponent<Animator>();
  EventLog& log = hero.AddComponent<EventLog>();

  void SetUp() override {
    log.names = &names;
    log.moments = &moments;
    animator.SetController(HeroController());
    test.engine().Frame(0);  // the components start
  }
  // Steps until at least the given time has passed, so a step that does not divide it overshoots:
  // 1.0 s in steps of 0.75 s takes two frames, 1.5 s.
  void Run(float seconds, float frame) {
    for (float t = 0; t < seconds; t += frame) test.engine().Frame(frame);
  }
};

TEST_F(AnimatorTest, ClipsAdvanceWithGameTimeAndShowTheirFrames) {
  // The animator has to feed both kinds of display on its object, even one added after the start.
  auto& image = hero.AddComponent<engine::Image>();
  EXPECT_EQ(animator.currentStateName(), "idle") << "the default state plays at once";
  EXPECT_EQ(sprite.sprite, "idle0");
  EXPECT_EQ(animator.playingClipCount(), 1);
  struct Case {
    float frame;
    float timeScale;
    float speed;
    const char* frameShown;
    float normalizedTime;  // idle: 0.5 s a pass
  };
  // Rows build on each other, as the clip is never restarted. Progress grows by frame times scale
  // times speed over 0.5 s: the fourth row adds 0.25 s, going from 0.5 to 1.0, and wraps to idle0.
  // The last row reaches 1.125 s, which is 0.125 s into the third pass.
  const std::vector<Case> cases = {
      {0.125f, 1, 1, "idle0", 0.25f}, {0.125f, 1, 1, "idle1", 0.5f},
      {1.0f, 0, 1, "idle1", 0.5f},  // stopped game time holds the clip
      {0.125f, 2, 1, "idle0", 1.0f},  {0.125f, 1, 2, "idle1", 1.5f},
      {0.375f, 1, 1, "idle0", 2.25f},
  };
  for (const Case& c : cases) {
    test.engine().time().SetTimeScale(c.timeScale);
    animator.speed = c.speed;
    test.engine().Frame(c.frame);
    SCOPED_TRACE(testing::Message()
                 << "frame " << c.frame << " at scale " << c.timeScale << ", speed " << c.speed);
    EXPECT_EQ(sprite.sprite, c.frameShown);
    EXPECT_EQ(image.sprite, c.frameShown);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), c.normalizedTime);
  }
}

TEST_F(AnimatorTest, BoolsEnterTheirStateFromAnyStateAndLeaveWhenTheyTurnFalse) {
  animator.SetBool("walking", true);
  EXPECT_EQ(animator.currentStateName(), "idle") << "parameters are read by the next update";
  // The frame that enters a state also advances it: walk stands at 0.125 s here, and the next
  // frame brings it to 0.25 s, half a pass.
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "walk");
  EXPECT_TRUE(animator.GetBool("walking"));
  EXPECT_FALSE(animator.GetBool("flying")) << "unknown bools read as false";

  animator.SetBool("walking", true);
  test.engine().Frame(0.125f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f) << "setting a bool again does not restart";

  animator.SetBool("walking", false);
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "idle");

  animator.Play("attack");
  animator.SetBool("walking", true);
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "walk") << "a bool interrupts any state";
  // Attack has no bool of its own, so walking turning false gives it no reason to leave, and 0.125
  // s is too short for its clip to end.
  animator.Play("attack");
  animator.SetBool("walking", false);
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "attack") << "only its own state leaves on a bool";
}

TEST_F(AnimatorTest, ATriggerPlaysTheAttackOnceWhichReturnsToIdleAtItsEnd) {
  animator.SetTrigger("attack");
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "attack");
  EXPECT_EQ(sprite.sprite, "attack1");
  // Entering already used 0.125 s, hence attack1 above; three more frames complete the 0.5 s.
  Run(0.375f, 0.125f);
  EXPECT_EQ(animator.currentStateName(), "idle") << "the clip ended at 0.5 s";
  EXPECT_EQ(sprite.sprite, "idle0");
  Run(1.0f, 0.125f);
  EXPECT_EQ(animator.currentStateName(), "idle") << "the trigger was used up";
  EXPECT_EQ(names, (Names{"Attack"}));

  // A trigger waits for the next update, so a reset before that leaves nothing to act on.
  animator.SetTrigger("attack");
  animator.ResetTrigger("attack");
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "idle");

  animator.SetTrigger("attack");
  // By 0.375 s the event at 0.25 s has fired, so this swing counts although the next trigger cuts
  // it short.
  Run(0.375f, 0.125f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
  animator.SetTrigger("attack");
  test.engine().Frame(0.125f);
  EXPECT_EQ(animator.currentStateName(), "attack");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f) << "a trigger restarts its own state";
  Run(0.5f, 0.125f);
  EXPECT_EQ(names, (Names{"Attack", "Attack", "Attack"})) << "each swing strikes once";
}

TEST_F(AnimatorTest, PlayStartsAStateByNameAtOnce) {
  // Moves idle off zero, so that the zero progress below shows Play restarting the time.
  test.engine().Frame(0.125f);
  EXPECT_TRUE(animator.Play("attack"));
  EXPECT_EQ(animator.currentStateName(), "attack");
  EXPECT_EQ(sprite.sprite, "attack0");
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
  EXPECT_FALSE(animator.Play("fly"));
  EXPECT_EQ(animator.currentStateName(), "attack");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirMomentWhateverTheTimeStep) {
  // Each step divides 1.5 s exactly, from 24 frames down to one, so the run always ends on the
  // boundary of a pass.
  for (const float frame : {0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 1.5f}) {
    SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
    names.clear();
    moments.clear();
    animator.Play("spin");
    Run(1.5f, frame);  // three passes exactly
    EXPECT_EQ(names, (Names{"Start", "Mid", "End", "Start", "Mid", "End", "Start", "Mid", "End"}));
    // A handler sees the progress of the event's own moment, even when one frame covers all three
    // passes. At a boundary End comes before the next Start, and a fourth Start is not yet due at
    // 3.
    EXPECT_EQ(moments, (std::vector<float>{0, 0.5f, 1, 1, 1.5f, 2, 2, 2.5f, 3}));

    names.clear();
    moments.clear();
    animator.Play("attack");
    Run(1.0f, frame);
    EXPECT_EQ(names, (Names{"Attack"}));
    EXPECT_EQ(moments, (std::vector<float>{0.5f}));
    EXPECT_EQ(animator.currentStateName(), "idle");
  }
}

TEST_F(AnimatorTest, HandlersMayPlayAnotherStateOrRemoveTheObject) {
  using React = std::function<void(EventLog&, std::string_view)>;
  const auto onMid = [](std::function<void(EventLog&)> act) -> React {
    return [act](EventLog& l, std::string_view name) {
      if (name == "Mid") act(l);
    };
  };
  struct Case {
    const char* name;
    React react;
    const char* stateAfter;  // null: the object is gone
  };
  const std::vector<Case> cases = {
      {"plays idle",
       onMid([](EventLog& l) { l.gameObject().GetComponent<Animator>()->Play("idle"); }), "idle"},
      {"disables the animator",
       onMid([](EventLog& l) { l.gameObject().GetComponent<Animator>()->SetEnabled(false); }),
       "spin"},
      {"removes the object later", onMid([](EventLog& l) { l.engine().Destroy(l.gameObject()); }),
       nullptr},
      {"removes the object at once",
       onMid([](EventLog& l) { l.engine().DestroyImmediate(l.gameObject()); }), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Names heard;
    testing_support::TestEngine local;
    GameObject& object = local.scene().CreateObject("spinner");
    auto& spinner = object.AddComponent<Animator>();
    auto& listener = object.AddComponent<EventLog>();
    listener.names = &heard;
    listener.react = c.react;
    spinner.SetController(HeroController());
    spinner.Play("spin");
    local.engine().Frame(0);
    local.engine().Frame(1.5f);  // would announce three passes
    // What the handler does at the first Mid must cancel the End and the two further passes still
    // due in the same frame.
    EXPECT_EQ(heard, (Names{"Start", "Mid"}));
    // Looked up afresh by name, because the references above may no longer be valid.
    GameObject* left = local.engine().FindIncludingInactive("spinner");
    if (c.stateAfter == nullptr) {
      EXPECT_EQ(left, nullptr);
    } else {
      ASSERT_NE(left, nullptr);
      EXPECT_EQ(left->GetComponent<Animator>()->currentStateName(), c.stateAfter);
    }
  }
}

TEST_F(AnimatorTest, TemplateCopiesPlayOnTheirOwn) {
  auto enemy = engine::Engine::CreateTemplate("enemy");
  enemy->AddComponent<Animator>().SetController(HeroController());
  enemy->AddComponent<EventLog>();
  auto copy = [&](bool vanishOnStart) -> Animator& {
    GameObject& o = test.engine().Instantiate(*enemy);
    auto& l = *o.GetComponent<EventLog>();
    l.names = &names;
    if (vanishOnStart)
      l.react = [](EventLog& self, std::string_view) {
        self.engine().DestroyImmediate(self.gameObject());
      };
    o.GetComponent<Animator>()->Play("spin");
    return *o.GetComponent<Animator>();
  };
  copy(true);
  Animator& survivor = copy(false);
  test.engine().Frame(0);
  // 0.375 s passes Mid at 0.25 s but not End at 0.5 s. Each copy gave one Start in the frame
  // before; only the survivor reaches Mid.
  test.engine().Frame(0.375f);
  EXPECT_EQ(names, (Names{"Start", "Start", "Mid"})) << "one copy's removal stops only its own";
  EXPECT_EQ(survivor.currentStateName(), "spin");
  EXPECT_EQ(enemy->GetComponent<Animator>()->currentStateName(), "idle");
}

}  // namespace
