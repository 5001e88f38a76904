// One frame of a battlefield-like physics world: a hero and seven enemies
// walking by transform writes (kinematic bodies), ten souls pushed by forces
// towards the tree's trigger and sent back when they reach it, and the
// hero's melee reach queried every frame. Arg: the time scale (game speed),
// so that a frame runs one physics step or several.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/Rigidbody2D.h"
#include "platform/headless/RecordingAudio.h"

namespace {

// Both the tree's trigger and the pull on the souls use this point, so moving one without the
// other would stop the arrivals.
constexpr engine::Vector2 kTree{0, 4};

struct Walker : engine::ComponentOf<Walker> {
  static constexpr std::string_view kTypeName = "Walker";
  float speed = 1.5f;
  void Update() override {
    engine::Vector3& p = transform().position;
    p.x += speed * engine().time().deltaTime();
    // The turn comes after the step, so a walker goes slightly past 4 before heading back. With
    // equal frame times the next step undoes the overshoot; a shorter frame after a longer one
    // could leave it outside, where it would flip again.
    if (std::abs(p.x) > 4) speed = -speed;
  }
};

struct MeleeSwing : engine::ComponentOf<MeleeSwing> {
  static constexpr std::string_view kTypeName = "MeleeSwing";
  std::size_t hits = 0;
  void Update() override {
    hits += engine().physics().OverlapCircle(transform().position.xy(), 1.5f).size();
  }
};

struct Soul : engine::ComponentOf<Soul> {
  static constexpr std::string_view kTypeName = "Soul";
  int index = 0;
  int arrivals = 0;
  void FixedUpdate() override {
    const engine::Vector2 to = kTree - transform().position.xy();
    // Dividing by the length gives a pull of constant size 8 at any distance: 4 units away, the
    // offset is scaled by 2. The floor of 0.01 avoids a division by zero at the tree's centre.
    const float length = std::max(to.Length(), 0.01f);
    gameObject().GetComponent<engine::Rigidbody2D>()->AddForce(to * (8 / length));
  }
  void OnTriggerEnter(engine::GameObject& other) override {
    // Souls are triggers too and fly among the walkers, so only contact with the tree counts as an
    // arrival.
    if (other.name() != "tree") return;
    ++arrivals;
    Respawn();
  }
  // Needs the index and the Rigidbody2D in place. Souls start in rows of five, 2 apart: index 7 is
  // column 2 of row 1, at (0, -4). Clearing the velocity makes each flight start from rest instead
  // of keeping its arrival speed.
  void Respawn() {
    transform().position = {-4 + static_cast<float>(index % 5) * 2, -3.5f - (index / 5) * 0.5f, 0};
    gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  }
};

void AddBox(engine::GameObject& o, engine::Vector2 size, bool trigger) {
  auto& collider = o.AddComponent<engine::Collider>();
  collider.size = size;
  collider.isTrigger = trigger;
}

void BuildBattlefield(engine::Scene& scene) {
  engine::GameObject& tree = scene.CreateObject("tree");
  tree.transform.position = {kTree.x, kTree.y, 0};
  AddBox(tree, {2, 3}, true);

  engine::GameObject& hero = scene.CreateObject("hero");
  hero.transform.position = {-2, -3, 0};
  hero.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
  AddBox(hero, {0.8f, 1.2f}, false);
  hero.AddComponent<Walker>().speed = 0.5f;
  hero.AddComponent<MeleeSwing>();

  for (int i = 0; i < 7; ++i) {
    engine::GameObject& enemy = scene.CreateObject("enemy");
    enemy.transform.position = {-3 + static_cast<float>(i), -3, 0};
    enemy.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    AddBox(enemy, {0.8f, 1.0f}, false);
    // Speeds run from -1 to -1.6, so the enemies spread out and the overlaps keep changing.
    enemy.AddComponent<Walker>().speed = -1 - 0.1f * static_cast<float>(i);
  }

  for (int i = 0; i < 10; ++i) {
    engine::GameObject& soul = scene.CreateObject("soul");
    auto& body = soul.AddComponent<engine::Rigidbody2D>();
    body.mass = 0.1f;
    body.linearDamping = 1;
    body.freezeRotation = true;
    auto& collider = soul.AddComponent<engine::Collider>();
    collider.shape = engine::Collider::Shape::Circle;
    collider.radius = 0.15f;
    collider.isTrigger = true;
    auto& flight = soul.AddComponent<Soul>();
    flight.index = i;
    // Comes last because it reads the index and looks up the body added above.
    flight.Respawn();
  }
}

void BM_BattlefieldFrame(benchmark::State& state) {
  engine::EngineSetup setup;
  setup.dataDir = std::filesystem::temp_directory_path() / "grovewarden-bench";
  setup.clock = std::make_unique<engine::FakeClock>(engine::DateTime{}, engine::TimeSpan::Zero());
  setup.audio = std::make_unique<engine::RecordingAudio>();
  engine::Engine e(std::move(setup));
  e.RegisterScene(0, {"battlefield", {BuildBattlefield}});
  e.LoadScene(0);
  // Set before the warm-up, so those 600 frames already run at the measured speed: at scale 4 they
  // cover 40 simulated seconds.
  e.time().SetTimeScale(static_cast<float>(state.range(0)));
  constexpr float kFrame = 1.0f / 60;
  for (int i = 0; i < 600; ++i) e.Frame(kFrame);  // souls in flight, some arriving

  for (auto _ : state) e.Frame(kFrame);

  int arrivals = 0;
  // Souls are created directly in the scene, so looking at the roots finds them. The total
  // includes warm-up arrivals and grows with the iteration count.
  for (engine::GameObject* root : e.Roots())
    if (const Soul* soul = root->GetComponent<Soul>()) arrivals += soul->arrivals;
  benchmark::DoNotOptimize(e.FindObjectOfType<MeleeSwing>()->hits);
  // An average worked out from the settings, not a count of steps run: at scale 4 a frame owes
  // 4/60 s of physics, divided by the fixed step.
  state.counters["steps_per_frame"] =
      kFrame * static_cast<float>(state.range(0)) / engine::Time::kFixedDeltaTime;
  state.counters["soul_arrivals"] = arrivals;
  state.counters["bodies"] = static_cast<double>(e.physics().bodyCount());
}
BENCHMARK(BM_BattlefieldFrame)->Arg(1)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
