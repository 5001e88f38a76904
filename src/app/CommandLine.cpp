/*
 * Turns the program's arguments into an Invocation: the mode to run in and its settings. CLI11
 * writes plain values straight into the result and checks their ranges, while values with a format
 * of their own land in local strings and are parsed after it succeeds. The subcommands script,
 * save and simulate each set their mode; with none, the mode stays as Invocation starts it. Help,
 * version and bad input all give the mode Exit with a status, so a caller must look at the mode
 * before using the other fields.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/DataFolder.h"
#include "app/ScriptLine.h"
#include "autoplay/PlayerProfile.h"
#include "autoplay/Strategy.h"

namespace app {

// Expects exactly six characters, so the hour needs its leading zero: "+5:30" is refused. "-05:30"
// gives -(5 * 3600 + 30 * 60) = -19800 seconds.
std::optional<engine::TimeSpan> ParseUtcOffset(const std::string& text) {
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
  const auto hours = ParseInteger(text.substr(1, 2));
  const auto minutes = ParseInteger(text.substr(4, 2));
  if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  // Taken from the text and not from the hours, because "-00:30" has the hours 0, which carry no
  // sign; it still gives -1800 seconds.
  const int sign = text[0] == '-' ? -1 : 1;
  return engine::TimeSpan::FromSeconds(sign * (*hours * 3600.0 + *minutes * 60.0));
}

// Splits at the first small x: "1280x720" gives 1280 and 720, while "1280X720" is refused.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
  constexpr int kLargest = 16384;
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  const auto width = ParseInteger(text.substr(0, cross));
  const auto height = ParseInteger(text.substr(cross + 1));
  // The bounds are checked before the casts below, so both numbers are known to fit an int.
  if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest)
    return std::nullopt;
  return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
}

Invocation ParseCommandLine(int argc, char** argv) {
  Invocation result;
  // These strings are bound to options by reference and must outlive the parse. Their starting
  // values are the defaults, and an empty dataDir means that no folder was given.
  std::string dataDir;
  std::string clock = "2026-01-01T12:00:00";
  std::string offset = "+00:00";
  std::string ads = "on";

  CLI::App cli{"Grovewarden: a tree grows from a seed, and its guardian fights for it.",
               "grovewarden"};
  cli.set_version_flag("--version", std::string("grovewarden ") + GROVEWARDEN_VERSION);
  // Binds the same variables on the main command and on script, so these options can stand before
  // or after the word script. The defaults shown in the help are read from the variables at this
  // moment, so they must be set by now.
  auto addShared = [&](CLI::App& app) {
    app.add_option("--data-dir", dataDir,
                   "The persistent data folder (default: " + DefaultDataFolder().string() + ")");
    app.add_option("--seed", result.seed, "Seed of the random generator")->capture_default_str();
    app.add_option("--scene", result.scene, "The scene to start in: 0 title, 1 intro, 2 game")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    app.add_option("--ads", ads,
                   "on: rewarded ads are the game's own reward break; off: no ad is ever ready")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
  };
  addShared(cli);
  cli.add_option("--font", result.fontFile, "A TrueType font file for the window's texts");
  cli.add_option("--screenshot", result.screenshotFile,
                 "Write a PNG of the window to this file, then quit");
  cli.add_option("--after", result.screenshotAfter, "Seconds of real time before the screenshot");
  cli.add_option("--script", result.windowScript, "A runner script to drive the window with");
  std::string windowSize;
  cli.add_option("--window", windowSize,
                 "Open the window at WIDTHxHEIGHT screen points (a screenshot then shows "
                 "that window, letterbox included)");

  CLI::App* script = cli.add_subcommand("script", "Run the game without a window, from a script");
  script->add_option("FILE", result.scriptFile, "The script; - reads standard input")->required();
  addShared(*script);
  script->add_option("--clock", clock, "Start of the fake local clock, YYYY-MM-DDTHH:MM:SS")
      ->capture_default_str();
  script->add_option("--utc-offset", offset, "The local clock's offset from UTC, +HH:MM")
      ->capture_default_str();

  CLI::App* save = cli.add_subcommand(
      "save", "Copy the save out of the data folder, or a copy into it, checked first");
  save->add_option("ACTION", result.saveAction,
                   "export: the save to FILE; import: FILE as the save")
      ->required()
      ->check(CLI::IsMember({"export", "import"}));
  save->add_option("FILE", result.saveFile, "The copy")->required();
  save->add_option("--data-dir", dataDir,
                   "The persistent data folder (default: " + DefaultDataFolder().string() + ")");

  CLI::App* simulate = cli.add_subcommand(
      "simulate",
      "A new game played headless by the auto-player, written up as timeline.csv, events.csv, "
      "summary.json and progress.png");
  CLI::Option* hours =
      simulate
          ->add_option("--hours", result.simulateHours,
                       "Hours of the player's clock, time away included, at game speed 1")
          ->check(CLI::Range(0.0, 24.0 * 365))
          ->capture_default_str();
  // 0 stands for not given; --hours then decides.
  double days = 0;
  simulate->add_option("--days", days, "Days of the player's clock, instead of --hours")
      ->check(CLI::Range(0.0, 365.0))
      ->excludes(hours);
  simulate
      ->add_option("--player", result.player,
                   "When the player has the game open:\n"
                   "  nonstop: always, from 12:00\n"
                   "  engaged: sessions of 60 minutes with 30 away between, 08:00 to midnight\n"
                   "  casual: 10 minutes at 08:00, 12:30, 18:00 and 22:00")
      ->check(CLI::IsMember(autoplay::PlayerProfile::NameList()))
      ->capture_default_str();
  // Kept apart from ads because the meaning differs: off here makes the bot decline breaks, while
  // ads decides whether the service has any.
  std::string simulateAds = "on";
  simulate
      ->add_option("--ads", simulateAds,
                   "on: the bot takes the reward breaks offered; off: it never takes one")
      ->check(CLI::IsMember({"on", "off"}))
      ->capture_default_str();
  // The help text and the list of accepted names both come from Strategies(), so a strategy added
  // there appears in both.
  std::string strategies;
  for (const autoplay::Strategy& strategy : autoplay::Strategies())
    strategies += "\n  " + strategy.name + ": " + strategy.description;
  std::vector<std::string> strategyNames;
  for (const autoplay::Strategy& strategy : autoplay::Strategies())
    strategyNames.push_back(strategy.name);
  simulate->add_option("--strategy", result.strategy, "How the bot spends its souls:" + strategies)
      ->check(CLI::IsMember(strategyNames))
      ->capture_default_str();
  simulate->add_option("--seed", result.seed, "Seed of the random generator")
      ->capture_default_str();
  simulate->add_option("--out", result.outDir, "The folder the files are written to")
      ->capture_default_str();
  simulate->add_option("--data-dir", dataDir,
                       "The game's data folder, played on as it is (default: a new game in a "
                       "scratch folder, kept as OUT/data at the end)");
  simulate->add_flag("--quiet", result.quiet, "No progress bar");

  try {
    // CLI11 also throws for --help and --version; exit() prints what belongs to the exception and
    // returns the status, 0 for those two.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    result.mode = Invocation::Mode::Exit;
    result.exitStatus = cli.exit(e);
    return result;
  }

  // For values that CLI11 took as plain strings but that turn out malformed. It changes the
  // captured result and returns a copy, so callers can return it directly.
  auto fail = [&](const std::string& message) {
    std::cerr << "grovewarden: " << message << "\n";
    result.mode = Invocation::Mode::Exit;
    result.exitStatus = 2;
    return result;
  };
  // Checked ahead of the modes, so a malformed --window ends the program even when a subcommand
  // would not use it.
  if (!windowSize.empty()) {
    const auto size = ParseWindowSize(windowSize);
    if (!size) return fail("--window '" + windowSize + "' is not of the form WIDTHxHEIGHT");
    result.windowWidth = size->first;
    result.windowHeight = size->second;
  }
  result.dataDir = dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(dataDir);
  result.ads = ads == "on";
  if (save->parsed()) {
    result.mode = Invocation::Mode::Save;
    return result;
  }
  if (simulate->parsed()) {
    result.mode = Invocation::Mode::Simulate;
    // --days 2 becomes 48 hours. The two options exclude each other, so this never overrides hours
    // that the user gave.
    if (days > 0) result.simulateHours = days * 24;
    result.simulateAds = simulateAds == "on";
    // Taken from the raw string, as result.dataDir has its default filled in by now and no longer
    // tells whether a folder was named.
    result.dataDirGiven = !dataDir.empty();
    return result;
  }
  if (script->parsed()) {
    result.mode = Invocation::Mode::Script;
    // The default clock and offset pass through the same parsers as given ones, so a changed
    // default must keep to the format.
    const auto start = engine::DateTime::ParseIso(clock, engine::DateTime::Kind::Local);
    if (!start) return fail("--clock '" + clock + "' is not of the form YYYY-MM-DDTHH:MM:SS");
    result.clockStart = *start;
    const auto utc = ParseUtcOffset(offset);
    if (!utc) return fail("--utc-offset '" + offset + "' is not of the form +HH:MM or -HH:MM");
    result.utcOffset = *utc;
  }
  return result;
}

}  // namespace app
