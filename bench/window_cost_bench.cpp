// What the game scene costs in a window, measured in the real loop as the
// player's game runs it (vsync asked for, 60 frames a second at most): the
// process's processor time as a share of one core, and the time each frame
// works (input, the game's frame, the drawing) before it waits. Early and
// late in a game, at 405 x 720 and at the size the window takes by itself,
// with the battery saver and without; and late in a game, the frames with
// the save written every three seconds of game time against without it.
// Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" window_cost_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/window/WindowLoop.h"
#include "battle/PlayerStats.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace {

using engine::sdl::WindowFrontEnd;

// Real seconds each figure is taken over, after the game settled in the window.
constexpr double kSettle = 2;
constexpr double kMeasured = 10;

enum class Size { Small, Default };
enum class Phase { Early, Late };

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

// A new game in a fresh data folder under the temporary directory, in a
// window of its own, brought to `phase` by runner lines before it is timed.
class GameInWindow {
 public:
  GameInWindow(Size size, Phase phase)
      : folder_(std::filesystem::temp_directory_path() / "grovewarden-window-cost"),
        clock_(*engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
               engine::TimeSpan::Zero()) {
    std::filesystem::remove_all(folder_);
    engine::sdl::WindowOptions options;
    options.contentDir = GROVEWARDEN_CONTENT_DIR;
    if (size == Size::Small) {
      options.width = 405;
      options.height = 720;
    }
    std::string error;
    window_ = WindowFrontEnd::Open(options, error);
    if (!window_) {
      std::cerr << "window_cost_bench: " << error << "\n";
      std::exit(1);
    }
    window_->log().SetSink({});
    session_ = std::make_unique<app::GameSession>(app::SessionOptions{folder_, 1, 2}, clock_,
                                                  [this] { return window_->CreateAudio({}); });
    session_->Launch();
    session_->engine().log().SetSink({});
    loop_ = std::make_unique<app::WindowLoop>(*window_, *session_);
    runner_ = std::make_unique<app::ScriptRunner>(*session_, clock_, output_, output_);
    Run({"finishTutorial", "run 3"});
    if (phase == Phase::Late) ReachLateGame();
  }
  ~GameInWindow() {
    loop_->QuitApplication();
    std::filesystem::remove_all(folder_);
  }

  // Runner lines, headless (the frames are not drawn); a line that fails ends the benchmark.
  void Run(const std::vector<std::string>& lines) {
    std::string error;
    if (!TryRun(lines, error)) {
      std::cerr << "window_cost_bench: " << error << "\n";
      std::exit(1);
    }
  }
  bool TryRun(const std::vector<std::string>& lines, std::string& error) {
    for (const std::string& line : lines) {
      if (!runner_->Execute(line, error)) {
        error = "'" + line + "': " + error;
        return false;
      }
    }
    return true;
  }

  // With GROVEWARDEN_BENCH_SHOTS naming a folder, the picture of the window
  // goes there as NAME.png: what was measured.
  void Screenshot(const std::string& name) {
    const char* folder = std::getenv("GROVEWARDEN_BENCH_SHOTS");
    if (folder == nullptr || *folder == '\0') return;
    std::string error;
    if (!window_->SaveScreenshot(&engine(), std::filesystem::path(folder) / (name + ".png"), error,
                                 true))
      std::cerr << "window_cost_bench: " << error << "\n";
  }

  // The window's own loop for `seconds` of real time, the wall clock moving with it.
  struct Figures {
    double cpuShare = 0;  // of one core
    double framesPerSecond = 0;
    double workMedian = 0;  // seconds a frame works before it waits
    double work99 = 0;
    long drawn = 0;
    double redrawnShare = 0;  // of the window's pixels, in a frame that drew
    std::string renderer;     // what drew the window
  };
  Figures Play(double seconds) {
    std::vector<double> work;
    const long drawnBefore = window_->stats().framesDrawn;
    const long long pixelsBefore = window_->stats().pixelsDrawn;
    const double cpuStart = ProcessorSeconds();
    const double start = WindowFrontEnd::Now();
    while (WindowFrontEnd::Now() - start < seconds) {
      loop_->Step();
      clock_.Advance(loop_->lastFrame());
      work.push_back(loop_->lastStepWork());
    }
    const double wall = WindowFrontEnd::Now() - start;
    Figures figures;
    figures.cpuShare = (ProcessorSeconds() - cpuStart) / wall;
    figures.framesPerSecond = static_cast<double>(work.size()) / wall;
    figures.workMedian = Percentile(work, 0.5);
    figures.work99 = Percentile(work, 0.99);
    figures.drawn = window_->stats().framesDrawn - drawnBefore;
    figures.renderer = window_->stats().renderer;
    int width = 0;
    int height = 0;
    window_->OutputSize(width, height);
    if (figures.drawn > 0 && width > 0 && height > 0)
      figures.redrawnShare = static_cast<double>(window_->stats().pixelsDrawn - pixelsBefore) /
                             static_cast<double>(figures.drawn) /
                             (static_cast<double>(width) * height);
    return figures;
  }

  engine::Engine& engine() { return session_->engine(); }

 private:
  // Every ritual unlocked and past level 10, so that each repeats by itself
  // with its bar filling; stage 1000, whose seven enemies the hero, made
  // strong enough, fells in a few blows, so that stage follows stage with
  // souls flying and damage numbers rising.
  void ReachLateGame() {
    Run({"give souls 1e80", "give ingots 1e12", "give seeds 1e9", "tap ritualAmountx100"});
    for (int row = 0; row < 12; ++row) {
      const std::string name = "ritualRow" + std::to_string(row);
      Run({"tap " + name + "/unlockButton", "tap " + name + "/upgradeButton",
           "tap " + name + "/beginButton"});
    }
    game::PlayerStats::instance->health.AddModifier(engine::LargeNumber(1e60));
    game::PlayerStats::instance->phyDmg.AddModifier(engine::LargeNumber(1e40));
    game::PlayerStats::instance->magDmg.AddModifier(engine::LargeNumber(1e40));
    Run({"stage 1000", "run 5"});
  }

  std::filesystem::path folder_;
  engine::FakeClock clock_;
  std::ostringstream output_;
  std::unique_ptr<WindowFrontEnd> window_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<app::WindowLoop> loop_;
  std::unique_ptr<app::ScriptRunner> runner_;
};

void Report(benchmark::State& state, const GameInWindow::Figures& figures) {
  state.counters["cpu_percent_of_a_core"] = 100 * figures.cpuShare;
  state.counters["frames_per_second"] = figures.framesPerSecond;
  state.counters["drawn_per_second"] = static_cast<double>(figures.drawn) / kMeasured;
  state.counters["frame_ms_median"] = 1000 * figures.workMedian;
  state.counters["frame_ms_p99"] = 1000 * figures.work99;
  state.counters["redrawn_percent"] = 100 * figures.redrawnShare;
  state.SetLabel(figures.renderer);
}

// Arguments: the window (0: 405 x 720, 1: the size it takes by itself), the
// battery saver (0 off, 1 on), the game (0 early, 1 late).
void BM_GameScene(benchmark::State& state) {
  const Size size = state.range(0) == 0 ? Size::Small : Size::Default;
  const bool saver = state.range(1) != 0;
  const Phase phase = state.range(2) == 0 ? Phase::Early : Phase::Late;
  for (auto _ : state) {
    GameInWindow game(size, phase);
    std::string error;
    // As the player turns it on: in the settings pop-up, which is closed again.
    if (saver && !game.TryRun({"tap settingsButton", "frame 0.02", "tap batterySaverToggle",
                               "tap closeButton", "frame 0.02"},
                              error)) {
      state.SkipWithError(("no battery saver: " + error).c_str());
      break;
    }
    game.Play(kSettle);
    Report(state, game.Play(kMeasured));
    game.Screenshot("scene_w" + std::to_string(state.range(0)) + "_s" +
                    std::to_string(state.range(1)) + "_l" + std::to_string(state.range(2)));
  }
}
BENCHMARK(BM_GameScene)
    ->ArgNames({"window", "saver", "late"})
    ->Args({0, 0, 0})
    ->Args({0, 0, 1})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Late in a game at 405 x 720: the frames with the save written every three
// seconds of game time (1), as the game does, and with it never written (0).
void BM_LateGameSaves(benchmark::State& state) {
  const bool saves = state.range(0) != 0;
  for (auto _ : state) {
    GameInWindow game(Size::Small, Phase::Late);
    if (!saves) game::SaveManager::instance->SetEnabled(false);
    game.Play(kSettle);
    Report(state, game.Play(kMeasured));
    game.Screenshot("saves" + std::to_string(state.range(0)));
  }
}
BENCHMARK(BM_LateGameSaves)
    ->ArgNames({"saves"})
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
