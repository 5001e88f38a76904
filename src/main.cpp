/*
 * Turns the command line into one run of the program: a save command, a simulation, a script or
 * the window. Run picks the mode and returns the exit status, and main adds only the report of
 * broken content. The data folder is prepared first and locked second, and the lock is held while
 * the mode works; a simulation without a named folder branches off before both steps.
 */
#include <fstream>
#include <iostream>

#include "ads/AdsModule.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameModules.h"
#include "app/GameSession.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "app/Simulation.h"
#include "core/ContentNode.h"
#include "persistence/PersistenceModule.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

#ifdef GROVEWARDEN_HAS_WINDOW
#include "app/window/RunWindow.h"
#endif

namespace {

int RunScript(const app::Invocation& invocation) {
  std::ifstream file;
  // Reads standard input for the name "-". The file stream is declared outside the block that
  // opens it, so that it is still open when the runner reads from it.
  std::istream* script = &std::cin;
  if (invocation.scriptFile != "-") {
    std::string error;
    if (!app::OpenScriptFile(invocation.scriptFile, file, error)) {
      std::cerr << "grovewarden: " << error << "\n";
      return app::ScriptRunner::kBadScript;
    }
    script = &file;
  }
  // Declared before the session and the runner, which are both handed it, so it is destroyed after
  // them.
  engine::FakeClock clock(invocation.clockStart, invocation.utcOffset);
  app::GameSession session({invocation.dataDir, invocation.seed, invocation.scene}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  // The script decides how each reward break ends.
  if (invocation.ads) session.UseAds([] { return game::AdsModule::MakeRewardBreak(true); });
  app::ScriptRunner runner(session, clock, std::cout, std::cerr);
  const std::string name = invocation.scriptFile == "-" ? "<stdin>" : invocation.scriptFile;
  return runner.Run(*script, name);
}

int Simulate(const app::Invocation& invocation) {
  app::SimulationOptions options;
  options.hours = invocation.simulateHours;
  options.strategy = invocation.strategy;
  options.player = invocation.player;
  options.ads = invocation.simulateAds;
  options.seed = invocation.seed;
  options.outDir = invocation.outDir;
  // Without a folder on the command line the option keeps its own default; invocation.dataDir is
  // not passed on.
  if (invocation.dataDirGiven) options.dataDir = invocation.dataDir;
  options.quiet = invocation.quiet;
  // Looked up beside the content folder: content in /game/content gives
  // /game/tools/plot_progress.py. When no such file exists the option stays unset.
  const auto chart =
      app::GameModules::DefaultContentFolder().parent_path() / "tools" / "plot_progress.py";
  if (std::filesystem::exists(chart)) options.chartScript = chart;
  return app::RunSimulation(options, std::cerr, std::cerr);
}

}  // namespace

int Run(int argc, char** argv) {
  const app::Invocation invocation = app::ParseCommandLine(argc, argv);
  if (invocation.mode == app::Invocation::Mode::Exit) return invocation.exitStatus;
  // A simulation of its own folder shares it with no one.
  if (invocation.mode == app::Invocation::Mode::Simulate && !invocation.dataDirGiven)
    return Simulate(invocation);
  if (const auto problem = app::PrepareDataFolder(invocation.dataDir)) {
    std::cerr << "grovewarden: " << *problem << "\n";
    return 1;
  }
  // Held until the process ends, across every launch of its session.
  const engine::FileLock lock = app::LockDataFolder(invocation.dataDir);
  // A lock that cannot be had is only warned about and the run goes on, unlike a folder that is
  // already taken.
  if (lock.outcome() == engine::FileLock::Outcome::Unavailable)
    std::cerr << "grovewarden: warning: " << lock.problem()
              << "; a second game on this folder would not be noticed\n";
  const bool busy = lock.outcome() == engine::FileLock::Outcome::Taken;
  // Comes before the busy check because a save command is run even on a folder in use: it gets the
  // reason as its last argument, or nullopt when the folder is free.
  if (invocation.mode == app::Invocation::Mode::Save)
    return game::PersistenceModule::RunSaveCommand(
        invocation.saveAction, invocation.saveFile, invocation.dataDir,
        app::GameModules::DefaultContentFolder(), std::cin, std::cout, std::cerr,
        busy ? std::optional<std::string>(app::kDataFolderInUse) : std::nullopt);
  if (busy) {
    std::cerr << "grovewarden: " << invocation.dataDir.string() << ": " << app::kDataFolderInUse
              << "\n";
    return 1;
  }
  // Reached only with a folder named on the command line, so this simulation runs under the lock.
  if (invocation.mode == app::Invocation::Mode::Simulate) return Simulate(invocation);
  if (invocation.mode == app::Invocation::Mode::Script) return RunScript(invocation);
#ifdef GROVEWARDEN_HAS_WINDOW
  return app::RunWindow(invocation);
#else
  std::cerr << "grovewarden: this build has no window; run a script instead:\n"
               "  grovewarden script tools/demo.script\n";
  return 1;
#endif
}

int main(int argc, char** argv) {
  try {
    // When the handler below writes its message, Run's locals, the folder lock among them, have
    // already been destroyed.
    return Run(argc, argv);
  } catch (const game::ContentError& e) {
    std::cerr << "grovewarden: the game's content is broken: " << e.what() << "\n";
    return 1;
  }
}
