#include "app/Simulation.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "ads/AdsModule.h"
#include "app/GameSession.h"
#include "autoplay/AutoPlayRun.h"
#include "autoplay/Strategy.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

extern char** environ;

namespace app {
namespace {

constexpr const char* kClockStart = "2026-01-01T12:00:00";

// Runs the chart script on the output folder, with no shell between.
int DrawChart(const std::filesystem::path& script, const std::filesystem::path& folder,
              std::ostream& errors) {
  // Debian's own interpreter sees Debian's matplotlib; another python3 may not.
  std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string scriptText = script.string();
  std::string folderText = folder.string();
  std::vector<char*> argv{python.data(), scriptText.data(), folderText.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, python.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    errors << "grovewarden: cannot start python3 to draw progress.png\n";
    return 1;
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    errors << "grovewarden: drawing progress.png failed (" << script.string() << ")\n";
    return 1;
  }
  return 0;
}

// A folder of this process's own in memory where there is such a file
// system, else in the temporary folder.
std::filesystem::path ScratchFolder() {
  std::error_code error;
  std::filesystem::path root = "/dev/shm";
  if (!std::filesystem::is_directory(root, error) || access(root.c_str(), W_OK) != 0)
    root = std::filesystem::temp_directory_path(error);
  return root / ("grovewarden-simulate-" + std::to_string(getpid()));
}

// Moves the played folder to `kept`, replacing what was there.
std::optional<std::string> KeepFolder(const std::filesystem::path& played,
                                      const std::filesystem::path& kept) {
  std::error_code error;
  std::filesystem::remove_all(kept, error);
  std::filesystem::create_directories(kept, error);
  if (!error) std::filesystem::copy(played, kept, std::filesystem::copy_options::recursive, error);
  std::error_code ignored;
  std::filesystem::remove_all(played, ignored);
  if (error) return "cannot keep the game's folder as " + kept.string() + ": " + error.message();
  return std::nullopt;
}

}  // namespace

int RunSimulation(const SimulationOptions& options, std::ostream& progress, std::ostream& errors) {
  const std::optional<autoplay::Strategy> strategy = autoplay::FindStrategy(options.strategy);
  if (!strategy) {
    errors << "grovewarden: no strategy '" << options.strategy << "'; the strategies are "
           << autoplay::StrategyNames() << "\n";
    return 2;
  }
  // Without a folder of the caller's, the bot plays in a fresh one in
  // memory (its saves every three seconds cost little there) and the
  // folder it ends with is kept as OUT/data.
  const bool ownFolder = options.dataDir.empty();
  const std::filesystem::path dataDir = ownFolder ? ScratchFolder() : options.dataDir;
  std::error_code error;
  if (ownFolder) std::filesystem::remove_all(dataDir, error);
  std::filesystem::create_directories(dataDir, error);
  if (error) {
    errors << "grovewarden: cannot make the data folder " << dataDir.string() << ": "
           << error.message() << "\n";
    return 1;
  }

  engine::FakeClock clock(*engine::DateTime::ParseIso(kClockStart, engine::DateTime::Kind::Local),
                          engine::TimeSpan::Zero());
  SessionOptions sessionOptions{dataDir, options.seed, 2};
  // The folder is the bot's, not a player's: its saves are written whole
  // (a temporary file and a rename) but not flushed to the disk each time.
  sessionOptions.durableWrites = false;
  GameSession session(sessionOptions, clock,
                      [] { return std::make_unique<engine::RecordingAudio>(); });
  // The reward breaks run their own countdown, as in the window.
  session.UseAds([] { return game::AdsModule::MakeRewardBreak(false); });
  session.Launch();
  session.engine().log().SetSink({});

  autoplay::AutoPlayRun run(*strategy, [&session](engine::Engine& engine) {
    return session.modules().GoBack(engine);
  });
  const double totalSeconds = options.hours * 3600;
  const auto began = std::chrono::steady_clock::now();
  run.Play(session.engine(), clock, totalSeconds, progress, options.quiet);
  session.Quit();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  if (ownFolder) {
    if (const auto problem = KeepFolder(dataDir, options.outDir / "data")) {
      errors << "grovewarden: " << *problem << "\n";
      return 1;
    }
  }
  if (const auto problem = run.Write(options.outDir, wall)) {
    errors << "grovewarden: " << *problem << "\n";
    return 1;
  }
  if (!options.chartScript.empty() && DrawChart(options.chartScript, options.outDir, errors) != 0)
    return 1;
  if (!options.quiet)
    progress << "wrote " << (options.outDir / "summary.json").string() << " ("
             << std::llround(totalSeconds) << " s of play in " << std::round(wall * 10) / 10
             << " s)\n";
  return 0;
}

}  // namespace app
