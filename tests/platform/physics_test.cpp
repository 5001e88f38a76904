/*
 * Runs the engine's Box2D physics in small scenes and checks positions, velocities, trigger
 * entries and circle queries against values worked out from the step length. The fixture's helpers
 * build the objects, Steps advances game time one physics step per frame, and trigger probes write
 * what they are told into a journal. Tests that need a fresh world for each case make a local
 * engine instead. Changes made to objects between frames take effect at the next step or query.
 * The last test stands apart and asks the dynamic linker where the timer's symbols come from.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Collider.h"
#include "platform/Rigidbody2D.h"
#include "support/TestEngine.h"

namespace {

// A function of this program, to tell its own code from a library's.
void Box2DTimerProbe() {}

using engine::Collider;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using Journal = std::vector<std::string>;
using Shape = Collider::Shape;

// The worked numbers in these tests take this as 0.02 s: 0.061 s holds three steps, and a speed of
// 10 covers 0.2 a step.
constexpr float kStep = engine::Time::kFixedDeltaTime;

// Notes each trigger entry as "self<-other", then runs its reaction.
struct TriggerProbe : engine::ComponentOf<TriggerProbe> {
  static constexpr std::string_view kTypeName = "TriggerProbe";
  // Must be set before the object can meet another, since each entry is written through it.
  Journal* journal = nullptr;
  std::function<void(TriggerProbe&, GameObject&)> react;
  std::vector<float> otherX;  // where the other object stood when told

  // The note and the position are taken before the reaction runs, because the reaction may destroy
  // either object at once. Nothing of the probe is used after it.
  void OnTriggerEnter(GameObject& other) override {
    journal->push_back(gameObject().name() + "<-" + other.name());
    otherX.push_back(other.transform.position.x);
    if (react) react(*this, other);
  }
};

// Pushes its body with a constant world force at every physics step.
struct Pusher : engine::ComponentOf<Pusher> {
  static constexpr std::string_view kTypeName = "Pusher";
  Vector2 force;
  // Needs a Rigidbody2D on the same object. A force lasts for one step, so a constant push has to
  // be added again at each.
  void FixedUpdate() override { gameObject().GetComponent<Rigidbody2D>()->AddForce(force); }
};

// Members are destroyed in reverse order, so the journal, declared first, is still there while the
// engine goes down with the probes that point to it.
class Physics : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine
  testing_support::TestEngine test;

  engine::Engine& engine() { return test.engine(); }
  // Frames of one physics step each: n * kStep in a single frame may round
  // to a step less.
  void Steps(int count) { test.Frames(count, kStep); }

  GameObject& Object(const std::string& name, Vector2 at) {
    GameObject& object = test.scene().CreateObject(name);
    object.transform.position = {at.x, at.y, 0};
    return object;
  }
  // Sets both measures whatever the shape, so one size serves either: {1, 1} is a box of side 1 or
  // a circle of radius 0.5.
  Collider& AddCollider(GameObject& object, Shape shape, Vector2 size, bool trigger = false) {
    auto& collider = object.AddComponent<Collider>();
    collider.shape = shape;
    collider.size = size;
    collider.radius = size.x / 2;
    collider.isTrigger = trigger;
    return collider;
  }
  // The body has no collider, so it meets nothing until a test adds one.
  Rigidbody2D& Body(const std::string& name, Vector2 at, float mass = 1) {
    GameObject& object = Object(name, at);
    auto& body = object.AddComponent<Rigidbody2D>();
    body.mass = mass;
    return body;
  }
  TriggerProbe& Probe(GameObject& object,
                      std::function<void(TriggerProbe&, GameObject&)> react = {}) {
    auto& probe = object.AddComponent<TriggerProbe>();
    probe.journal = &journal;
    probe.react = std::move(react);
    return probe;
  }
  // Empties the journal as it hands it over, so the next check sees just the entries made since.
  Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Physics, StepsFollowGameTimeAndItsScale) {
  Rigidbody2D& body = Body("mover", {0, 0});
  // At a speed of 1 the position is the number of steps times kStep, which lets the test count
  // steps by looking at x.
  body.SetVelocity({1, 0});
  struct Case {
    float frame;
    float timeScale;
    int stepsAfter;
  };
  // Time left over from one frame counts in the next. 0.05 s gives 2 steps and leaves 0.01; 0.05 s
  // at double speed makes 0.11, so 5 more steps and 0.01 left; at scale 0 nothing is added; 0.03 s
  // then makes 0.04, the last 2 steps of 9.
  const std::vector<Case> cases = {{0.05f, 1, 2}, {0.05f, 2, 7}, {0.5f, 0, 7}, {0.03f, 1, 9}};
  for (const Case& c : cases) {
    engine().time().SetTimeScale(c.timeScale);
    engine().Frame(c.frame);
    EXPECT_NEAR(body.transform().position.x, c.stepsAfter * kStep, 1e-5)
        << "frame " << c.frame << " at scale " << c.timeScale;
  }
  EXPECT_FLOAT_EQ(body.velocity().x, 1) << "nothing slows a free body without damping";
}

TEST_F(Physics, ForcesImpulsesAndGravityMoveBodiesAsNewtonSays) {
  struct Case {
    const char* name;
    float mass;
    Shape shape;
    Vector2 colliderSize;  // {0, 0}: no collider
    Vector2 force;         // every step
    Vector2 impulse;       // once, at the start
    Vector2 gravity;
    float gravityScale;
  };
  // The mass is the body's whatever the collider's area.
  const std::vector<Case> cases = {
      {"force, no collider", 2, Shape::Box, {0, 0}, {4, 0}, {0, 0}, {0, 0}, 1},
      {"force, large box", 2, Shape::Box, {3, 2}, {0, -4}, {0, 0}, {0, 0}, 1},
      {"impulse, small circle", 0.5f, Shape::Circle, {0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 0}, 1},
      {"scaled gravity and a force", 1, Shape::Circle, {1, 1}, {1, 0}, {0, 0}, {0, -10}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so that neither gravity nor bodies carry over to the next.
    testing_support::TestEngine local;
    engine::Engine& e = local.engine();
    e.physics().SetGravity(c.gravity);
    GameObject& object = local.scene().CreateObject("body");
    auto& body = object.AddComponent<Rigidbody2D>();
    body.mass = c.mass;
    body.gravityScale = c.gravityScale;
    if (c.colliderSize.x > 0) AddCollider(object, c.shape, c.colliderSize);
    object.AddComponent<Pusher>().force = c.force;
    // No time passes, so no physics step runs yet, and the force counts from the first of the
    // fifty steps that follow.
    e.Frame(0);  // the pusher starts
    body.AddImpulse(c.impulse);

    const float seconds = 1;
    for (int i = 0; i < 10; ++i) e.Frame(seconds / 10);
    // In the last case this is (1, 0) / 1 + (0, -10) * 0.5 = (1, -5).
    const Vector2 acceleration = c.force * (1 / c.mass) + c.gravity * c.gravityScale;
    const Vector2 v0 = c.impulse * (1 / c.mass);
    const Vector2 v = body.velocity();
    EXPECT_NEAR(v.x, v0.x + acceleration.x * seconds, 1e-3);
    EXPECT_NEAR(v.y, v0.y + acceleration.y * seconds, 1e-3);
    // Box2D integrates velocity before position, a step ahead of x = v0 t + a t^2 / 2.
    const Vector2 p = object.transform.position.xy();
    // Velocity first puts the position ahead by a * t * kStep / 2, which is 0.01 * a after one
    // second. The tolerance grows with the acceleration to leave room for that.
    const float tolerance = 0.02f * (1 + acceleration.Length());
    EXPECT_NEAR(p.x, v0.x * seconds + acceleration.x * seconds * seconds / 2, tolerance);
    EXPECT_NEAR(p.y, v0.y * seconds + acceleration.y * seconds * seconds / 2, tolerance);
  }
}

TEST_F(Physics, AForceActsForOneStepOnly) {
  Rigidbody2D& body = Body("soul", {0, 0}, 2);
  body.AddForce({10, 0});
  engine().Frame(0.061f);  // three steps, the first with the force
  // A force of 10 on a mass of 2 for one step gives 0.1; had it lasted for all three steps, the
  // speed would be 0.3.
  EXPECT_NEAR(body.velocity().x, 10 / 2.0f * kStep, 1e-5);
}

TEST_F(Physics, RelativeForceTurnsWithTheObjectsWorldRotation) {
  GameObject& parent = Object("parent", {0, 0});
  parent.transform.rotation = 30;
  GameObject& child = parent.CreateChild("soul");
  child.transform.rotation = 60;  // 90 degrees in the world: local +x is world +y
  auto& body = child.AddComponent<Rigidbody2D>();
  body.freezeRotation = true;
  body.AddRelativeForce({5, 0});
  engine().Frame(kStep);
  // The force becomes (0, 5) in the world. With a mass of 1, one step gives a speed of 0.1 and, as
  // velocity is integrated first, a move of 0.1 * 0.02 = 0.002.
  const Vector2 v = body.velocity();
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 5 * kStep, 1e-5);
  EXPECT_NEAR(child.WorldPosition().y, 5 * kStep * kStep, 1e-6);
  EXPECT_FLOAT_EQ(child.WorldRotation(), 90) << "a frozen body keeps its object's rotation";
}

TEST_F(Physics, CodeMovesTeleportBodiesAndKeepTheirVelocity) {
  Rigidbody2D& walker = Body("walker", {0, 0});
  walker.SetVelocity({1, 0});
  Rigidbody2D& sled = Body("sled", {0, 3});
  sled.bodyType = Rigidbody2D::BodyType::Kinematic;
  sled.SetVelocity({0, 2});
  Steps(5);

  // Set from code between two steps: the next step has to start from here and still apply the old
  // velocity, which gives x = 10.02.
  walker.transform().position = {10, -4, 7};
  walker.transform().rotation = 45;
  Steps(1);
  const engine::Vector3 p = walker.transform().position;
  EXPECT_NEAR(p.x, 10 + kStep, 1e-5);
  EXPECT_NEAR(p.y, -4, 1e-5);
  EXPECT_FLOAT_EQ(p.z, 7) << "depth is the object's own";
  EXPECT_NEAR(walker.transform().rotation, 45, 1e-4);
  EXPECT_FLOAT_EQ(walker.velocity().x, 1);
  // Six steps have run by now, five before the walker's jump and one after it: 3 + 6 * 2 * 0.02 =
  // 3.24.
  EXPECT_NEAR(sled.transform().position.y, 3 + 6 * 2 * kStep, 1e-5)
      << "a kinematic body moves by its velocity";
}

// A body left alone for some steps is passed over until something it is
// built from changes: each change below, made after a quiet spell, must
// still reach the physics at the next step.
TEST_F(Physics, BodiesLeftAloneStillFollowEveryLaterChange) {
  engine().physics().SetGravity({0, -10});
  GameObject& holder = Object("holder", {0, 0});
  GameObject& post = holder.CreateChild("post");
  Collider& shape = AddCollider(post, Shape::Box, {1, 1});
  auto& body = post.AddComponent<Rigidbody2D>();
  // The world has gravity, but this body ignores it until the scale is set to 1 further down.
  // Until then its moves come from the changes under test.
  body.gravityScale = 0;
  // Deeper than the physics keeps track of: looked at in full every step.
  GameObject* deep = &Object("deep", {20, 0});
  GameObject& deepRoot = *deep;
  // The five levels share one name, but the collider goes on the last, so a hit called "level" is
  // the deep object.
  for (int i = 0; i < 5; ++i) deep = &deep->CreateChild("level");
  AddCollider(*deep, Shape::Circle, {1, 1});
  // Names the object when exactly one is hit and gives a count otherwise, so a body left behind at
  // its old place shows up as well as a missing one.
  auto found = [&](Vector2 at) {
    const std::vector<GameObject*> hits = engine().physics().OverlapCircle(at, 0.05f);
    return hits.size() == 1 ? hits[0]->name() : std::to_string(hits.size()) + " objects";
  };
  Steps(3);
  ASSERT_EQ(found({0, 0}), "post");

  holder.transform.position = {5, 0, 0};
  Steps(3);
  EXPECT_EQ(found({5, 0}), "post") << "the parent moved";
  EXPECT_EQ(found({0, 0}), "0 objects");

  shape.size = {4, 1};
  Steps(3);
  // A width of 4 around x = 5 reaches to 7; the old width of 1 reached to 5.5.
  EXPECT_EQ(found({6.8f, 0}), "post") << "the collider grew";

  // Half the parent's scale halves the width to 2, so the box now spans 4 to 6: 6.8 falls outside
  // and 5.9 stays inside.
  holder.transform.scale = {0.5f, 1, 1};
  Steps(3);
  EXPECT_EQ(found({6.8f, 0}), "0 objects") << "the parent shrank";
  EXPECT_EQ(found({5.9f, 0}), "post");

  // Lying flat, the box reaches up to y = 0.5. Once turned by 90 degrees its long side stands
  // upright and covers 0.9.
  EXPECT_EQ(found({5, 0.9f}), "0 objects");
  post.transform.rotation = 90;
  Steps(3);
  EXPECT_EQ(found({5, 0.9f}), "post") << "the object turned";

  // Still at rest here, so the fall checked below comes from the new gravity scale.
  EXPECT_NEAR(post.transform.position.y, 0, 1e-6);
  body.gravityScale = 1;
  Steps(3);
  EXPECT_LT(post.transform.position.y, 0) << "the body's own field changed";

  deepRoot.transform.position = {30, 0, 0};
  Steps(1);
  EXPECT_EQ(found({30, 0}), "level") << "a deep object follows its root";
}

TEST_F(Physics, ATriggerEntryReachesBothObjectsOnceWhateverSideIsTheTrigger) {
  struct Case {
    bool runnerIsTrigger;
    bool gateIsTrigger;
    bool reported;
  };
  const std::vector<Case> cases = {
      {false, true, true}, {true, false, true}, {true, true, true}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "runner trigger " << c.runnerIsTrigger << ", gate trigger " << c.gateIsTrigger);
    Journal log;
    testing_support::TestEngine local;
    GameObject& gate = local.scene().CreateObject("gate");  // a static collider
    gate.AddComponent<Collider>().isTrigger = c.gateIsTrigger;
    auto& gateProbe = gate.AddComponent<TriggerProbe>();
    gateProbe.journal = &log;
    GameObject& runner = local.scene().CreateObject("runner");
    runner.transform.position = {-2.1f, 0, 0};
    auto& runnerCollider = runner.AddComponent<Collider>();
    runnerCollider.shape = Shape::Circle;
    runnerCollider.isTrigger = c.runnerIsTrigger;
    runner.AddComponent<TriggerProbe>().journal = &log;
    runner.AddComponent<Rigidbody2D>().SetVelocity({10, 0});  // 0.2 a step

    // With a trigger in the pair, the runner first overlaps at step 6, at -2.1 + 6 * 0.2 = -0.9,
    // and ends at 1.9, past the gate. Putting it back to -2.1 for the second pass makes the next
    // overlap a new entry, hence four lines in the journal.
    for (int pass = 0; pass < 2; ++pass) {
      runner.transform.position.x = -2.1f;
      for (int i = 0; i < 20; ++i) local.engine().Frame(kStep);  // in, through and out
    }
    if (!c.reported) {
      EXPECT_TRUE(log.empty());
      continue;
    }
    EXPECT_EQ(log, (Journal{"gate<-runner", "runner<-gate", "gate<-runner", "runner<-gate"}))
        << "once per entry, the first to join told first";
    ASSERT_EQ(gateProbe.otherX.size(), 2u);
    // Told by the step that brought them together: the gate spans -0.5..0.5
    // and the runner's radius is 0.5, so -1.1 is short and -0.9 overlaps.
    EXPECT_NEAR(gateProbe.otherX[0], -0.9f, 1e-4);
  }
}

// A gate trigger meets a runner and, in the same step, a latecomer; the
// gate's reaction changes what follows.
TEST_F(Physics, TriggerCallbacksMayRemoveEitherObjectSafely) {
  using React = std::function<void(TriggerProbe&, GameObject&)>;
  struct Case {
    const char* name;
    React gateReaction;
    React runnerReaction;
    Journal expected;
  };
  // Acts on its first entry only.
  auto destroy = [](bool self, bool other, bool now) {
    // The flag sits behind a shared pointer because the lambda's call operator is const and the
    // lambda is copied into the probe. A bool captured by value could not be set here, and the
    // copies would not share it.
    return [=, done = std::make_shared<bool>(false)](TriggerProbe& probe, GameObject& met) {
      if (std::exchange(*done, true)) return;
      // Engine and own object are fetched before anything is destroyed, and the own object goes
      // last, since the probe goes with it.
      engine::Engine& e = probe.engine();
      GameObject& me = probe.gameObject();
      if (other) now ? e.DestroyImmediate(met) : e.Destroy(met);
      if (self) now ? e.DestroyImmediate(me) : e.Destroy(me);
    };
  };
  const Journal all = {"gate<-runner", "runner<-gate", "gate<-late", "late<-gate"};
  // A pair whose first half has been told still gets its second half when an object is merely
  // marked for removal or deactivated; pairs that come after it drop out if they involve that
  // object. Removal at once also cuts the second half. So the gate removing itself later leaves
  // two lines, and removing itself at once leaves one.
  const std::vector<Case> cases = {
      {"nothing", {}, {}, all},
      {"the runner removes itself later", {}, destroy(true, false, false), all},
      {"the runner removes the gate later",
       {},
       destroy(false, true, false),
       {"gate<-runner", "runner<-gate"}},
      {"the gate removes itself later",
       destroy(true, false, false),
       {},
       {"gate<-runner", "runner<-gate"}},
      {"the gate removes the runner later", destroy(false, true, false), {}, all},
      {"the gate removes itself at once", destroy(true, false, true), {}, {"gate<-runner"}},
      {"the gate removes the runner at once",
       destroy(false, true, true),
       {},
       {"gate<-runner", "gate<-late", "late<-gate"}},
      {"the gate removes both at once", destroy(true, true, true), {}, {"gate<-runner"}},
      {"the runner removes both at once",
       {},
       destroy(true, true, true),
       {"gate<-runner", "runner<-gate"}},
      {"the gate deactivates itself",
       [](TriggerProbe& probe, GameObject&) { probe.gameObject().SetActive(false); },
       {},
       {"gate<-runner", "runner<-gate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal log;
    testing_support::TestEngine local;
    engine::Scene& scene = local.scene();
    // A circle before boxes: Box2D itself would name the boxes first.
    GameObject& gate = scene.CreateObject("gate");
    auto& gateCollider = gate.AddComponent<Collider>();
    gateCollider.shape = Shape::Circle;
    gateCollider.isTrigger = true;
    auto& gateProbe = gate.AddComponent<TriggerProbe>();
    gateProbe.journal = &log;
    gateProbe.react = c.gateReaction;
    for (const char* name : {"runner", "late"}) {
      GameObject& o = scene.CreateObject(name);
      o.transform.position = {5, std::string(name) == "late" ? 3.0f : 0.0f, 0};
      o.AddComponent<Rigidbody2D>();
      o.AddComponent<Collider>();
      auto& probe = o.AddComponent<TriggerProbe>();
      probe.journal = &log;
      if (std::string(name) == "runner") probe.react = c.runnerReaction;
    }
    // This frame starts everything while runner and latecomer stand clear of the gate. Both are
    // then put onto it, so the next step finds two new pairs together.
    local.engine().Frame(kStep);
    for (const char* name : {"runner", "late"}) local.engine().Find(name)->transform.position = {};
    local.engine().Frame(kStep);
    // Objects that still overlap after the previous step must add nothing to the journal here.
    local.engine().Frame(kStep);
    EXPECT_EQ(log, c.expected);
    // Counts the objects that can still be found and have a body; a larger total in the physics
    // would mean a body without its object.
    std::size_t left = 0;
    for (const char* name : {"gate", "runner", "late"})
      if (GameObject* o = local.engine().Find(name)) left += local.engine().physics().HasBody(*o);
    EXPECT_EQ(local.engine().physics().bodyCount(), left) << "removed objects leave no body";
  }
}

TEST_F(Physics, OverlapCircleFindsExactlyTheObjectsWhoseCollidersReachIt) {
  // What counts is the distance from the circle's centre to the nearest point of the shape.
  // "touching" comes to 2.5 - 0.5 = 2, exactly the radius, and is found; "just out" comes to 2.1.
  // The nearest corner of "box corner out" is (1.5, 1.5), about 2.12 away. The long box would
  // reach in to x = 0.5 lying flat, but upright it is 0.2 wide and stops at 2.4.
  struct Placed {
    const char* name;
    Vector2 at;
    Shape shape;
    Vector2 size;  // box size, or circle diameter in x
    bool found;
    float rotation = 0;
    bool trigger = false;
    bool rigidbody = true;
  };
  // The circle: centre (0, 0), radius 2.
  const std::vector<Placed> placed = {
      {"near", {1, 0}, Shape::Circle, {1, 1}, true},
      {"touching", {2.5f, 0}, Shape::Circle, {1, 1}, true},
      {"just out", {2.6f, 0}, Shape::Circle, {1, 1}, false},
      {"box corner out", {2.5f, 2.5f}, Shape::Box, {2, 2}, false},  // its bounds overlap
      {"box side in", {2.9f, 0}, Shape::Box, {2, 2}, true},
      {"long box turned away", {2.5f, 0}, Shape::Box, {4, 0.2f}, false, 90},
      {"trigger", {0, -1}, Shape::Circle, {1, 1}, true, 0, true},
      {"static", {-1, 0}, Shape::Box, {1, 1}, true, 0, false, false},
  };
  for (const Placed& p : placed) {
    GameObject& o = Object(p.name, p.at);
    o.transform.rotation = p.rotation;
    // Kinematic, so that the step below does not push overlapping bodies apart.
    if (p.rigidbody) o.AddComponent<Rigidbody2D>().bodyType = Rigidbody2D::BodyType::Kinematic;
    AddCollider(o, p.shape, p.size, p.trigger);
  }
  GameObject& twice = Object("two colliders", {0, 1});
  // Both colliders lie in the circle, yet the object is expected once in the result.
  AddCollider(twice, Shape::Box, {1, 1});
  AddCollider(twice, Shape::Circle, {1, 1});
  // Scaled to radius 1, the circle comes within 1.8 of the centre; unscaled, it would stop at 2.3
  // and be missed.
  GameObject& scaled = Object("scaled", {-2.8f, 0});
  scaled.transform.scale = {2, 2, 1};
  AddCollider(scaled, Shape::Circle, {1, 1});  // radius 1 once scaled
  GameObject& moved = Object("moved by code", {20, 0});
  AddCollider(moved, Shape::Circle, {1, 1});
  // This object and the two after it stand within the radius but must not be found: one is
  // inactive, one is marked for removal, one has a body without a collider.
  AddCollider(Object("inactive", {0, 0}), Shape::Circle, {1, 1}).gameObject().SetActive(false);
  engine().Destroy(AddCollider(Object("doomed", {0, 0.5f}), Shape::Circle, {1, 1}).gameObject());
  Object("no collider", {0, 0}).AddComponent<Rigidbody2D>();
  engine().Frame(kStep);
  moved.transform.position = {0, -1.5f, 0};  // no step since

  // Compared in order, not as a set: the objects are expected in the order they were created.
  std::vector<std::string> expected;
  for (const Placed& p : placed)
    if (p.found) expected.push_back(p.name);
  for (const char* name : {"two colliders", "scaled", "moved by code"}) expected.push_back(name);
  std::vector<std::string> found;
  for (GameObject* o : engine().physics().OverlapCircle({0, 0}, 2)) found.push_back(o->name());
  EXPECT_EQ(found, expected);
  // A negative radius is allowed and finds nothing.
  EXPECT_TRUE(engine().physics().OverlapCircle({0, 0}, -1).empty());
}

TEST_F(Physics, InactiveObjectsAndDisabledCollidersTakeNoPart) {
  GameObject& gate = Object("gate", {0, 0});
  AddCollider(gate, Shape::Box, {1, 1}, true);
  Probe(gate);
  Rigidbody2D& runner = Body("runner", {5, 0});
  AddCollider(runner.gameObject(), Shape::Circle, {1, 1});
  GameObject& wall = Object("wall", {5, 3});  // spans y 2.5 to 3.5
  AddCollider(wall, Shape::Box, {4, 1});
  runner.SetVelocity({0, 10});
  // With nothing in the way, 25 steps at a speed of 10 would lead to y = 5. The wall's lower side
  // at 2.5 stops a circle of radius 0.5 at about 2.
  Steps(25);
  EXPECT_LT(runner.transform().position.y, 2.05f) << "the wall stops the runner";

  wall.SetActive(false);
  runner.SetVelocity({0, 10});
  Steps(25);
  EXPECT_GT(runner.transform().position.y, 4.0f) << "an inactive wall stops nothing";

  gate.SetActive(false);
  EXPECT_FALSE(engine().physics().HasBody(gate));
  // Placed on the gate and at rest, so that the entries below come from the gate's return and not
  // from the runner's movement.
  runner.transform().position = {0, 0, 0};
  runner.SetVelocity({});
  Steps(1);
  EXPECT_TRUE(journal.empty()) << "an inactive trigger reports nothing";
  EXPECT_EQ(engine().physics().OverlapCircle({0, 0}, 0.1f).size(), 1u);

  gate.SetActive(true);
  Steps(1);
  // The runner carries no probe, so each meeting shows as one line instead of two.
  EXPECT_EQ(Take(), (Journal{"gate<-runner"})) << "reactivated while overlapping: a new entry";
  Collider& gateCollider = *gate.GetComponent<Collider>();
  // A step has to run while the collider is off, so that the physics sees the overlap end;
  // switching it on again then makes a new entry.
  gateCollider.SetEnabled(false);
  Steps(1);
  gateCollider.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Take(), (Journal{"gate<-runner"}));
  EXPECT_EQ(engine().physics().OverlapCircle({0, 0}, 0.1f).size(), 2u);
}

TEST_F(Physics, AnObjectNeverMeetsItsOwnChildren) {
  Rigidbody2D& hero = Body("hero", {0, 0});
  AddCollider(hero.gameObject(), Shape::Box, {1, 2});
  Probe(hero.gameObject());
  GameObject& shield = hero.gameObject().CreateChild("shield");  // a static collider inside
  shield.transform.position = {0.3f, 0, 0};
  AddCollider(shield, Shape::Box, {1, 1});
  GameObject& reach = hero.gameObject().CreateChild("reach");
  AddCollider(reach, Shape::Circle, {3, 3}, true);
  Probe(reach);
  // The enemy's left side is at 1.2 - 0.25 = 0.95, beyond the hero at 0.5 and the shield at 0.8
  // but inside the radius of 1.5 around the hero, so reach is the one collider it can meet.
  GameObject& enemy = Object("enemy", {1.2f, 0});
  enemy.AddComponent<Rigidbody2D>();
  AddCollider(enemy, Shape::Box, {0.5f, 0.5f}, true);
  Steps(10);
  EXPECT_EQ(Take(), (Journal{"reach<-enemy"})) << "only the stranger is met";
  // The shield overlaps the hero's box all the while; if the two collided, ten steps would have
  // pushed the hero away.
  EXPECT_EQ(hero.transform().position, (engine::Vector3{})) << "nor is the hero shoved";
}

TEST_F(Physics, TemplateCopiesGetBodiesOfTheirOwn) {
  auto soul = engine::Engine::CreateTemplate("soul");
  auto& body = soul->AddComponent<Rigidbody2D>();
  body.SetVelocity({0, 1});  // kept until the copies' bodies exist
  soul->AddComponent<Collider>().shape = Shape::Circle;
  EXPECT_FLOAT_EQ(body.velocity().y, 1);

  GameObject& first = engine().Instantiate(*soul);
  GameObject& second = engine().Instantiate(*soul);
  first.transform.position = {-1, 0, 0};
  second.transform.position = {1, 0, 0};
  EXPECT_FALSE(engine().physics().HasBody(*soul));
  EXPECT_EQ(engine().physics().bodyCount(), 2u);
  // Pushes one copy alone: its x goes to -1 + 3 * 0.2 = -0.4, while the other stays at x = 1 and
  // rises with the velocity copied from the template.
  first.GetComponent<Rigidbody2D>()->AddImpulse({3, 0});
  Steps(10);
  EXPECT_NEAR(first.transform.position.x, -1 + 3 * 10 * kStep, 1e-4);
  EXPECT_NEAR(second.transform.position.x, 1, 1e-5);
  EXPECT_NEAR(second.transform.position.y, 10 * kStep, 1e-5);
  EXPECT_EQ(soul->transform.position, (engine::Vector3{})) << "the template stays";

  engine().DestroyImmediate(first);
  EXPECT_EQ(engine().physics().bodyCount(), 1u);
  Steps(1);
  // The copy that is left goes on from where it was, undisturbed by the removal of the other.
  EXPECT_NEAR(second.transform.position.y, 11 * kStep, 1e-5);
}

TEST_F(Physics, ADisabledRigidbodyLeavesAStaticColliderThatKeepsItsVelocity) {
  Rigidbody2D& body = Body("soul", {0, 0});
  AddCollider(body.gameObject(), Shape::Circle, {1, 1});
  body.SetVelocity({1, 0});
  engine().Frame(kStep);
  body.SetEnabled(false);
  Steps(5);
  EXPECT_NEAR(body.transform().position.x, kStep, 1e-6);
  EXPECT_EQ(engine().physics().OverlapCircle({0, 0}, 0.1f).size(), 1u) << "still a collider";
  // The velocity of 1 has outlasted five steps without a moving body: the next step takes the
  // object from 0.02 to 0.04.
  body.SetEnabled(true);
  engine().Frame(kStep);
  EXPECT_NEAR(body.transform().position.x, 2 * kStep, 1e-6);
  // With collider and rigidbody both off, nothing about the object needs a body any more.
  body.gameObject().GetComponent<Collider>()->SetEnabled(false);
  body.SetEnabled(false);
  EXPECT_EQ(engine().physics().bodyCount(), 0u);
}

// Box2D's step timer is replaced by the physics wrapper's own, which reads
// no clock (a simulated month spends some 7 % less time with it). The
// replacement only works while Box2D is a shared library that calls its
// timer through the symbol table: this checks that the program's own
// definitions, not the library's, are what the dynamic linker hands out.
// That the step moves bodies as before cannot be told from here without
// Box2D's headers; the timer fills only the profile, which nothing reads.
TEST(Box2DTimer, TheProgramsOwnDefinitionsTakeTheLibrarysPlace) {
  Dl_info program{};
  // dladdr tells which loaded module an address lies in; the probe's gives the program's own base
  // address to compare with.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&Box2DTimerProbe), &program), 0);
  // Mangled names, as the dynamic linker knows them: the constructor, Reset and GetMilliseconds of
  // b2Timer.
  for (const char* symbol :
       {"_ZN7b2TimerC1Ev", "_ZN7b2Timer5ResetEv", "_ZNK7b2Timer15GetMillisecondsEv"}) {
    // RTLD_DEFAULT searches in the linker's usual order, the program before its libraries. A
    // definition the program does not export would be passed over, and the address would then lie
    // in the library.
    void* const found = dlsym(RTLD_DEFAULT, symbol);
    ASSERT_NE(found, nullptr) << symbol << " is not exported";
    Dl_info where{};
    ASSERT_NE(dladdr(found, &where), 0) << symbol;
    EXPECT_EQ(where.dli_fbase, program.dli_fbase)
        << symbol << " comes from " << where.dli_fname << ", not from the program";
  }
}

}  // namespace
