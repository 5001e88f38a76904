#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace app {

// What the command line asks for.
struct Invocation {
  enum class Mode { Window, Script, Save, Simulate, Exit };
  Mode mode = Mode::Window;
  int exitStatus = 0;  // for Exit: after --help, --version or a bad option

  std::filesystem::path dataDir;
  uint64_t seed = 1;
  int scene = 0;
  // The desktop's reward break serves the rewarded ads; off, no ad is ever ready.
  bool ads = true;
  // The scripted runner:
  std::string scriptFile;  // "-" reads standard input
  engine::DateTime clockStart;
  engine::TimeSpan utcOffset;
  // `save export|import FILE`:
  std::string saveAction;
  std::string saveFile;
  // `simulate`:
  double simulateHours = 8;
  std::string strategy = "balanced";
  std::string player = "nonstop";
  bool simulateAds = true;
  std::string outDir = "simulation";
  bool dataDirGiven = false;
  bool quiet = false;
  // The window:
  std::string fontFile;
  std::string screenshotFile;
  double screenshotAfter = 0;
  std::string windowScript;
  // The window's size in screen points, as given; 0 x 0 lets the window
  // choose from the display.
  int windowWidth = 0;
  int windowHeight = 0;
};

// Reads argv; prints help, the version or what is wrong with an option.
Invocation ParseCommandLine(int argc, char** argv);

// "WIDTHxHEIGHT", both whole numbers from 1 to 16384 ("540x960").
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

// "+HH:MM" or "-HH:MM".
std::optional<engine::TimeSpan> ParseUtcOffset(const std::string& text);

}  // namespace app
