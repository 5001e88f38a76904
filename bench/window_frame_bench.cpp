// Frames of the window front end: one frame of a busy interface (engine
// update, draw list, drawing, present), and the processor time an unchanging
// screen costs in the real loop. Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x1200x24" window_frame_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "QuickRun.h"
#include "app/GameSession.h"
#include "battle/BattleManager.h"
#include "battle/PlayerStats.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace {

using engine::GameObject;

constexpr int kPanels = 10;  // each: a frame image, a sprite image, a text, and a bar or a fill

// A 4 x 4 picture for the sprite images.
std::filesystem::path WriteSprite() {
  const auto folder = std::filesystem::temp_directory_path() / "grovewarden-window-bench";
  std::filesystem::create_directories(folder);
  const unsigned char header[54] = {'B', 'M', 118, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                    4,   0,   0,   0, 4, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 64, 0};
  std::ofstream out(folder / "tile.bmp", std::ios::binary);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  for (int i = 0; i < 16; ++i) {
    const unsigned char pixel[3] = {static_cast<unsigned char>(i * 16), 120, 200};
    out.write(reinterpret_cast<const char*>(pixel), 3);
  }
  return folder;
}

engine::GameObject& AddElement(GameObject& parent, const std::string& name, engine::Rect rect) {
  GameObject& object = parent.CreateChild(name);
  auto& transform = object.AddComponent<engine::RectTransform>();
  transform.anchorMin = transform.anchorMax = transform.pivot = {0, 0};
  transform.anchoredPosition = {rect.x, rect.y};
  transform.sizeDelta = {rect.width, rect.height};
  return object;
}

// A window and an engine showing ten panels of four widgets.
struct Bench {
  Bench() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::sdl::WindowOptions options;
    options.width = 540;
    options.height = 960;
    // Timing the drawing, not the wait for the display's refresh.
    options.vsync = false;
    options.contentDir = WriteSprite();
    std::string error;
    window = engine::sdl::WindowFrontEnd::Open(options, error);
    if (!window) {
      std::cerr << "window_frame_bench: " << error << "\n";
      std::exit(1);
    }
    window->log().SetSink({});
    engine::EngineSetup setup;
    setup.dataDir = options.contentDir / "data";
    setup.clock = std::make_unique<engine::FakeClock>(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        engine::TimeSpan::Zero());
    setup.audio = window->CreateAudio({});
    game = std::make_unique<engine::Engine>(std::move(setup));
    game->RegisterScene(0, {"panels", {[this](engine::Scene& scene) { Build(scene); }}});
    game->LoadScene(0);
    game->Frame(1.0f / 60);
  }

  void Build(engine::Scene& scene) {
    GameObject& canvas = scene.CreateObject("canvas");
    auto& full = canvas.AddComponent<engine::RectTransform>();
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    for (int i = 0; i < kPanels; ++i) {
      const float top = 10.0f + static_cast<float>(i) * 94;
      GameObject& panel = AddElement(canvas, "panel", {10, top, 520, 88});
      panel.AddComponent<engine::Image>().color = {0.15f, 0.2f, 0.15f, 0.9f};
      GameObject& icon = AddElement(panel, "icon", {4, 4, 80, 80});
      icon.AddComponent<engine::Image>().sprite = i % 3 == 0 ? "tile.bmp" : "";
      auto& label = AddElement(panel, "label", {92, 4, 420, 40}).AddComponent<engine::Text>();
      label.text = "Ritual <color=yellow>" + std::to_string(i + 1) + "</color>: level " +
                   std::to_string(i * 7) + "\n<color=#00FFFF>+12.5K souls</color>";
      label.fontSize = 18;
      label.alignment = engine::TextAlignment::Left;
      labels.push_back(&label);
      if (i % 2 == 0) {
        auto& bar = AddElement(panel, "bar", {92, 60, 420, 16}).AddComponent<engine::Slider>();
        bar.SetValue(0.5f);
        bars.push_back(&bar);
      } else {
        AddElement(panel, "fill", {92, 60, 420, 16}).AddComponent<engine::Image>();
      }
    }
  }

  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
  std::unique_ptr<engine::Engine> game;
  std::vector<engine::Text*> labels;
  std::vector<engine::Slider*> bars;
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

// Every frame a bar moves: the whole screen is drawn again, the texts from
// their cached textures.
void BM_FrameWithMovingBars(benchmark::State& state) {
  Bench& b = Shared();
  int step = 0;
  for (auto _ : state) {
    for (engine::Slider* bar : b.bars) bar->SetValue(static_cast<float>(step % 100) / 100);
    ++step;
    b.game->Frame(1.0f / 60);
    b.window->PollEvents(b.game.get());
    benchmark::DoNotOptimize(b.window->Draw(b.game.get()));
  }
}
BENCHMARK(BM_FrameWithMovingBars)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Every frame a counter text changes: one text texture is made again too.
void BM_FrameWithACountingText(benchmark::State& state) {
  Bench& b = Shared();
  long count = 0;
  for (auto _ : state) {
    b.labels[0]->text = "Souls: <color=yellow>" + std::to_string(++count) + "</color>";
    b.game->Frame(1.0f / 60);
    b.window->PollEvents(b.game.get());
    benchmark::DoNotOptimize(b.window->Draw(b.game.get()));
  }
}
BENCHMARK(BM_FrameWithACountingText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Nothing changes: the frame ends at the draw list's comparison.
void BM_FrameOfAStillScreen(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state) {
    b.game->Frame(1.0f / 60);
    b.window->PollEvents(b.game.get());
    benchmark::DoNotOptimize(b.window->Draw(b.game.get()));
  }
}
BENCHMARK(BM_FrameOfAStillScreen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The real loop (paced to 60 frames a second) on the still screen for five
// seconds: the processor time it takes, as a share of one core.
void BM_StillScreenInTheRealLoop(benchmark::State& state) {
  Bench& b = Shared();
  const double seconds = bench::FullOrQuick(5.0, 0.2);
  for (auto _ : state) {
    const double cpuStart = ProcessorSeconds();
    const double start = engine::sdl::WindowFrontEnd::Now();
    long frames = 0;
    while (engine::sdl::WindowFrontEnd::Now() - start < seconds) {
      const float dt = b.window->BeginFrame();
      b.window->PollEvents(b.game.get());
      b.game->Frame(dt);
      b.window->Draw(b.game.get());
      b.window->WaitForNextFrame();
      ++frames;
    }
    const double wall = engine::sdl::WindowFrontEnd::Now() - start;
    state.counters["cpu_percent_of_a_core"] = 100 * (ProcessorSeconds() - cpuStart) / wall;
    state.counters["frames_per_second"] = static_cast<double>(frames) / wall;
  }
}
BENCHMARK(BM_StillScreenInTheRealLoop)->Iterations(1)->Unit(benchmark::kSecond);

// The game's own scenes in the window: a session started at `scene`.
struct GameInWindow {
  explicit GameInWindow(int scene)
      : clock(*engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
              engine::TimeSpan::Zero()),
        session({std::filesystem::temp_directory_path() / "grovewarden-window-bench" / "game", 1,
                 scene},
                clock, [this] { return Shared().window->CreateAudio({}); }) {
    session.Launch();
    session.engine().log().SetSink({});
  }
  engine::FakeClock clock;
  app::GameSession session;
};

// One frame of the intro at its busiest: a message typing, the seed shown
// and its sparks drifting, so that every frame is drawn anew. The game's
// update plus the drawing.
void BM_IntroFrame(benchmark::State& state) {
  Bench& b = Shared();
  GameInWindow game(1);
  engine::Engine& e = game.session.engine();
  e.FindIncludingInactive("seed")->SetActive(true);
  e.FindIncludingInactive("particle")->SetActive(true);
  for (int i = 0; i < 180; ++i) e.Frame(1.0f / 60);
  for (auto _ : state) {
    e.Frame(1.0f / 60);
    b.window->PollEvents(&e);
    benchmark::DoNotOptimize(b.window->Draw(&e));
  }
}
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One frame of the game scene in the window: the hero and seven enemies
// (stage 317), the header and the panels; the game's update plus the drawing.
void BM_GameFrame(benchmark::State& state) {
  Bench& b = Shared();
  GameInWindow game(2);
  engine::Engine& e = game.session.engine();
  // The first stage places its enemies first: a load started meanwhile would
  // let the older one go on placing up to the new count.
  for (int i = 0; i < 60 * 3; ++i) e.Frame(1.0f / 60);
  // Stage 317 places seven enemies strong enough to stand for a while, and
  // a hero made to outlast them keeps the fight going while it is timed.
  // The battle holds its stage (as during the tutorial), so no older load
  // is still placing enemies when stage 317 begins.
  game::PlayerStats::instance->health.AddModifier(engine::LargeNumber(1e30));
  game::BattleManager::instance->tutorialOver = false;
  for (int i = 0; i < 60 * 3; ++i) e.Frame(1.0f / 60);
  game::BattleManager::instance->stageNumber = 317;
  game::BattleManager::instance->LoadStage();
  for (int i = 0; i < 60 * 10; ++i) e.Frame(1.0f / 60);
  for (auto _ : state) {
    e.Frame(1.0f / 60);
    b.window->PollEvents(&e);
    b.window->Invalidate();  // every frame drawn, as in a fight
    benchmark::DoNotOptimize(b.window->Draw(&e));
  }
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The title screen waiting for its tap, in the real loop: once the fades are
// done, the processor time of five seconds as a share of one core.
void BM_TitleWaitingInTheRealLoop(benchmark::State& state) {
  Bench& b = Shared();
  GameInWindow game(0);
  engine::Engine& e = game.session.engine();
  auto runFor = [&](double seconds) {
    const double start = engine::sdl::WindowFrontEnd::Now();
    while (engine::sdl::WindowFrontEnd::Now() - start < seconds) {
      const float dt = b.window->BeginFrame();
      b.window->PollEvents(&e);
      e.Frame(dt);
      b.window->Draw(&e);
      b.window->WaitForNextFrame();
    }
    return engine::sdl::WindowFrontEnd::Now() - start;
  };
  for (auto _ : state) {
    runFor(bench::FullOrQuick(3.0, 0.2));  // the fades
    const double cpuStart = ProcessorSeconds();
    const double wall = runFor(bench::FullOrQuick(5.0, 0.2));
    state.counters["cpu_percent_of_a_core"] = 100 * (ProcessorSeconds() - cpuStart) / wall;
  }
}
BENCHMARK(BM_TitleWaitingInTheRealLoop)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
