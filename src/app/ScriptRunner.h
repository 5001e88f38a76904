#pragma once

#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/RunnerCommand.h"
#include "platform/FakeClock.h"

namespace app {

// Drives a game session from a script, one command a line (see the README
// for the commands). Output of `state`, `print` and `dump` goes to `out`,
// one JSON document a line.
class ScriptRunner {
 public:
  // Exit statuses of Run.
  static constexpr int kSuccess = 0;
  static constexpr int kBadScript = 2;

  // `session` and `clock` (the session's wall clock) must outlive the runner.
  ScriptRunner(GameSession& session, engine::FakeClock& clock, std::ostream& out,
               std::ostream& errors);

  // Runs every line of `script`; stops at the first line it cannot carry
  // out, naming `scriptName` and the line number. Launches the session first.
  int Run(std::istream& script, const std::string& scriptName);

  // Carries out one line; false (with `error` set) when it cannot.
  bool Execute(const std::string& line, std::string& error);

  // Sends a frame to the game; the window front end replaces this to run
  // frames on its own loop.
  using FrameDriver = std::function<void(float seconds)>;
  void SetFrameDriver(FrameDriver driver) { frameDriver_ = std::move(driver); }

 private:
  using Words = std::vector<std::string>;
  using Command = bool (ScriptRunner::*)(const Words&, std::string&);

  bool Frame(const Words& words, std::string& error);
  bool Frames(const Words& words, std::string& error);
  bool RunFor(const Words& words, std::string& error);
  bool Tap(const Words& words, std::string& error);
  bool Clock(const Words& words, std::string& error);
  bool Pref(const Words& words, std::string& error);
  bool QuitGame(const Words& words, std::string& error);
  bool LaunchGame(const Words& words, std::string& error);
  bool State(const Words& words, std::string& error);
  // The game's `state`, gathered once for a run of state and expect lines:
  // they change nothing, and every other command may.
  const nlohmann::json& CurrentState();
  // What `print OBJECT` shows of the object, at KEY, must be VALUE.
  bool ExpectObject(const Words& words, std::string& error);
  bool Expect(const Words& words, std::string& error);
  bool Print(const Words& words, std::string& error);
  bool Dump(const Words& words, std::string& error);
  bool Scroll(const Words& words, std::string& error);
  bool Slide(const Words& words, std::string& error);

  // A command a module carries out, once the count of words and the
  // running game are checked.
  bool RunModuleCommand(const game::RunnerCommand& command, const Words& words, std::string& error);
  bool NeedsRunning(std::string& error) const;
  bool RunFrame(float seconds, std::string& error);
  engine::GameObject* Resolve(const std::string& path) const;

  GameSession& session_;
  engine::FakeClock& clock_;
  std::ostream& out_;
  std::ostream& errors_;
  FrameDriver frameDriver_;
  std::map<std::string, Command> commands_;
  game::RunnerCommands moduleCommands_;
  std::optional<nlohmann::json> state_;
};

}  // namespace app
