// One frame of the engine over a scene of many plain objects: the starts
// due, the updates, the routines, the physics steps and the end-of-frame
// sweep, with nothing of the game in it.
#include <benchmark/benchmark.h>

#include <memory>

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

std::unique_ptr<engine::Engine> MakeEngine(int objects) {
  engine::EngineSetup setup;
  setup.dataDir = std::filesystem::temp_directory_path() / "grovewarden-bench";
  setup.clock = std::make_unique<engine::FakeClock>(engine::DateTime{}, engine::TimeSpan::Zero());
  setup.audio = std::make_unique<engine::RecordingAudio>();
  auto e = std::make_unique<engine::Engine>(std::move(setup));
  e->RegisterScene(0, {"bench", {[objects](engine::Scene& scene) {
                         for (int i = 0; i < objects; ++i) {
                           engine::GameObject& o = scene.CreateObject("object");
                           o.AddComponent<Drifter>();
                           o.AddComponent<Stepper>();
                           o.AddComponent<Pulse>();
                         }
                       }}});
  e->LoadScene(0);
  e->Frame(1.0f / 60);  // the starts
  return e;
}

void BM_EngineFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  auto e = MakeEngine(objects);
  for (auto _ : state) e->Frame(1.0f / 60);
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * objects,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
