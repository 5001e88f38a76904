// One frame of the engine over a scene of many plain objects: the starts
// due, the updates, the routines, the physics steps and the end-of-frame
// sweep, with nothing of the game in it. Then the same few busy objects
// among a growing count of idle ones, as interface panels are, which should
// cost nothing a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

namespace {

struct Drifter : engine::ComponentOf<Drifter> {
  static constexpr std::string_view kTypeName = "Drifter";
  void Update() override { transform().position.x += engine().time().deltaTime(); }
};

struct Stepper : engine::ComponentOf<Stepper> {
  static constexpr std::string_view kTypeName = "Stepper";
  float velocity = 1;
  void FixedUpdate() override { transform().position.y += velocity * 0.02f; }
};

struct Pulse : engine::ComponentOf<Pulse> {
  static constexpr std::string_view kTypeName = "Pulse";
  int beats = 0;
  void Start() override { StartRoutine(Beat()); }
  engine::Routine Beat() {
    while (true) {
      ++beats;
      co_await engine::WaitSeconds{0.5};
    }
  }
};

// Data for others to read; it never acts on its own.
struct Label : engine::ComponentOf<Label> {
  static constexpr std::string_view kTypeName = "Label";
  std::string text = "label";
};

// Looks for its targets every frame, as fighters do.
struct Seeker : engine::ComponentOf<Seeker> {
  static constexpr std::string_view kTypeName = "Seeker";
  std::size_t seen = 0;
  void Update() override { seen += engine().FindGameObjectsWithTag("Target").size(); }
};

std::unique_ptr<engine::Engine> MakeEngine(engine::SceneDefinition scene) {
  engine::EngineSetup setup;
  setup.dataDir = std::filesystem::temp_directory_path() / "grovewarden-bench";
  setup.clock = std::make_unique<engine::FakeClock>(engine::DateTime{}, engine::TimeSpan::Zero());
  setup.audio = std::make_unique<engine::RecordingAudio>();
  auto e = std::make_unique<engine::Engine>(std::move(setup));
  e->RegisterScene(0, std::move(scene));
  e->LoadScene(0);
  e->Frame(1.0f / 60);  // the starts
  return e;
}

std::unique_ptr<engine::Engine> MakeEngine(int objects) {
  return MakeEngine({"bench", {[objects](engine::Scene& scene) {
                       for (int i = 0; i < objects; ++i) {
                         engine::GameObject& o = scene.CreateObject("object");
                         o.AddComponent<Drifter>();
                         o.AddComponent<Stepper>();
                         o.AddComponent<Pulse>();
                       }
                     }}});
}

void BM_EngineFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  auto e = MakeEngine(objects);
  for (auto _ : state) e->Frame(1.0f / 60);
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Eight targets and a seeker, then panels of ten rows of two labels each,
// every other panel hidden.
void BM_EngineFrameAmongIdleObjects(benchmark::State& state) {
  const int idle = static_cast<int>(state.range(0));
  auto e = MakeEngine({"idle", {[idle](engine::Scene& scene) {
                         scene.CreateObject("seeker").AddComponent<Seeker>();
                         for (int i = 0; i < 8; ++i) {
                           engine::GameObject& target = scene.CreateObject("target");
                           target.set_tag("Target");
                           target.AddComponent<Drifter>();
                         }
                         for (int made = 0, panel = 0; made < idle; ++panel) {
                           engine::GameObject& root = scene.CreateObject("panel");
                           for (int row = 0; row < 10 && made < idle; ++row, ++made) {
                             engine::GameObject& o = root.CreateChild("row");
                             o.AddComponent<Label>();
                             o.AddComponent<Label>();
                           }
                           root.SetActive(panel % 2 == 0);
                         }
                       }}});
  for (auto _ : state) e->Frame(1.0f / 60);
}
BENCHMARK(BM_EngineFrameAmongIdleObjects)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
