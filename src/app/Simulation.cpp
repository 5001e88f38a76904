#include "app/Simulation.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "ads/AdsModule.h"
#include "app/GameSession.h"
#include "autoplay/AutoPlayRun.h"
#include "autoplay/PlayerProfile.h"
#include "autoplay/Strategy.h"
#include "platform/DiskFiles.h"
#include "platform/FakeClock.h"
#include "platform/MemoryFiles.h"
#include "platform/headless/RecordingAudio.h"

extern char** environ;

namespace app {
namespace {

// The player's clock starts on this day, at the time of day its profile
// starts playing.
constexpr const char* kClockDay = "2026-01-01T";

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

}  // namespace

int RunSimulation(const SimulationOptions& options, std::ostream& progress, std::ostream& errors) {
  const std::optional<autoplay::Strategy> strategy = autoplay::FindStrategy(options.strategy);
  if (!strategy) {
    errors << "grovewarden: no strategy '" << options.strategy << "'; the strategies are "
           << autoplay::StrategyNames() << "\n";
    return 2;
  }
  const std::optional<autoplay::PlayerProfile> player =
      autoplay::PlayerProfile::Find(options.player);
  if (!player) {
    errors << "grovewarden: no player '" << options.player << "'; the players are "
           << autoplay::PlayerProfile::Names() << "\n";
    return 2;
  }
  // Without a folder of the caller's, the bot plays in a fresh one held in
  // memory (its saves every three seconds cost nothing of the disk's), and
  // the folder it ends with is written out as OUT/data.
  const bool ownFolder = options.dataDir.empty();
  const std::filesystem::path dataDir =
      ownFolder ? std::filesystem::absolute(options.outDir / "data") : options.dataDir;
  std::error_code error;
  if (ownFolder) std::filesystem::remove_all(dataDir, error);
  if (!ownFolder) std::filesystem::create_directories(dataDir, error);
  if (error) {
    errors << "grovewarden: cannot make the data folder " << dataDir.string() << ": "
           << error.message() << "\n";
    return 1;
  }
  std::shared_ptr<engine::MemoryFiles> memory;
  if (ownFolder)
    memory = std::make_shared<engine::MemoryFiles>(dataDir, engine::DiskFiles::Flushed());

  engine::FakeClock clock(*engine::DateTime::ParseIso(std::string(kClockDay) + player->dayStart(),
                                                      engine::DateTime::Kind::Local),
                          engine::TimeSpan::Zero());
  SessionOptions sessionOptions{dataDir, options.seed, 2};
  // The folder is the bot's, not a player's: a caller's folder on the disk
  // has its saves written whole (a temporary file and a rename) but not
  // flushed to the disk each time.
  sessionOptions.durableWrites = false;
  sessionOptions.files = memory;
  GameSession session(sessionOptions, clock,
                      [] { return std::make_unique<engine::RecordingAudio>(); });
  // The reward breaks run their own countdown, as in the window.
  session.UseAds([] { return game::AdsModule::MakeRewardBreak(false); });
  session.Launch();
  session.engine().log().SetSink({});

  autoplay::AutoPlayRun run(
      *strategy, [&session](engine::Engine& engine) { return session.modules().GoBack(engine); });
  run.bot().TakeRewardBreaks(options.ads);
  const autoplay::Application application{
      [&session] { session.Quit(); },
      [&session]() -> engine::Engine& {
        session.Launch();
        return session.engine();
      },
      [&session](engine::Engine& engine) { return session.modules().State(engine); }};
  const double totalSeconds = options.hours * 3600;
  const auto began = std::chrono::steady_clock::now();
  run.Play(session.engine(), clock, player->SessionsWithin(totalSeconds), application, progress,
           options.quiet);
  session.Quit();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  if (memory) {
    if (const auto problem = memory->WriteOut(engine::DiskFiles::Flushed())) {
      errors << "grovewarden: cannot keep the game's folder as " << dataDir.string() << ": "
             << *problem << "\n";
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
