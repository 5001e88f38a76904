#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace app {

struct SimulationOptions {
  // The length of the player's clock, time away included.
  double hours = 8;
  std::string strategy = "balanced";
  // When the player has the game open; see autoplay::PlayerProfile.
  std::string player = "nonstop";
  // Off: the bot takes no reward break.
  bool ads = true;
  uint64_t seed = 1;
  std::filesystem::path outDir = "simulation";
  // The game's data folder, played on as it is; empty: a fresh one, so that
  // every run starts as a new player, kept as outDir/data at the end.
  std::filesystem::path dataDir;
  bool quiet = false;
  // The chart is drawn by this script; empty draws none.
  std::filesystem::path chartScript;
};

// `grovewarden simulate`: a new game played headless by the auto-player for
// the hours asked, at game speed 1 in frames of 1/60 s, in the sessions of
// the player asked for (quitting and launching the game between them, the
// clock moved on), written up in
// outDir as timeline.csv, events.csv, summary.json and progress.png. A bar
// on `progress` shows the simulated time and the time left. Returns the
// process's exit status.
int RunSimulation(const SimulationOptions& options, std::ostream& progress, std::ostream& errors);

}  // namespace app
