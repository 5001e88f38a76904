/*
 * Reads a script line by line and carries each one out on the game session. A line is split into
 * words, and the first word picks a member function from a table or, failing that, a command a
 * module supplies; the handler checks its arguments before it acts. Failure travels back as false
 * with the error text set, and Run prints it with the script's name and line number and stops. The
 * commands that run frames go through RunFrame, which moves the fake clock and the engine
 * together. State and Expect share one cached JSON snapshot, which Execute drops before other
 * commands.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Expectation.h"
#include "app/ScriptLine.h"
#include "app/StateKey.h"
#include "app/StateReport.h"
#include "core/QuotedWord.h"
#include "platform/DateTime.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"

namespace app {
namespace {

// Frames longer than this are surely a typo in a script.
constexpr double kLongestFrame = 24 * 3600.0;
// The longest span `run` and `frames` take: ten years, longer than any game
// is played, short enough that the frame count and the clocks stay exact.
constexpr double kLongestSpan = 10 * 365.25 * 24 * 3600.0;
// Beyond this many frames a span of tiny frames would never end.
constexpr double kMostFrames = 1e12;

// Called before the first frame runs, so a refused span leaves the game and the clock untouched.
// Both limits are inclusive. The time limit alone is not enough: `frames 2000000000000 0` spans 0
// s yet would loop 2e12 times.
bool WithinSpan(double seconds, double frames, std::string& error) {
  if (seconds > kLongestSpan) {
    error = "a span of " + std::to_string(seconds) + " s is longer than 10 years (" +
            std::to_string(static_cast<long long>(kLongestSpan)) + " s)";
    return false;
  }
  if (frames > kMostFrames) {
    error = "the span takes more than 1e12 frames; use longer frames";
    return false;
  }
  return true;
}

// The command's own name is words[0] and is not counted: `run 10` has two words and gives one
// argument. The words must not be empty, or the unsigned subtraction would wrap; Execute returns
// before it dispatches an empty line.
bool ArgumentCount(const std::vector<std::string>& words, std::size_t least, std::size_t most,
                   const char* usage, std::string& error) {
  const std::size_t given = words.size() - 1;
  if (given >= least && given <= most) return true;
  error = std::string("usage: ") + usage;
  return false;
}

// Zero is a valid frame here; RunFor refuses it separately because it divides by the length. The
// range is tested on the double, before it is narrowed to float.
std::optional<float> FrameLength(const std::string& word, std::string& error) {
  const std::optional<double> seconds = ParseDouble(word);
  if (!seconds || *seconds < 0 || *seconds > kLongestFrame) {
    error = game::QuotedWord(word) + " is not a frame length in seconds (0 to 86400)";
    return std::nullopt;
  }
  return static_cast<float>(*seconds);
}

// A float as a script would write it: 0, 1, 0.5.
std::string Plain(float value) {
  // A stream drops trailing zeros, where std::to_string would write 0.500000.
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// The modules are asked for their commands once, here; a later launch does not refresh the table.
ScriptRunner::ScriptRunner(GameSession& session, engine::FakeClock& clock, std::ostream& out,
                           std::ostream& errors)
    : session_(session),
      clock_(clock),
      out_(out),
      errors_(errors),
      commands_{{"frame", &ScriptRunner::Frame},
                {"frames", &ScriptRunner::Frames},
                {"run", &ScriptRunner::RunFor},
                {"tap", &ScriptRunner::Tap},
                {"clock", &ScriptRunner::Clock},
                {"pref", &ScriptRunner::Pref},
                {"quit", &ScriptRunner::QuitGame},
                {"launch", &ScriptRunner::LaunchGame},
                {"state", &ScriptRunner::State},
                {"print", &ScriptRunner::Print},
                {"dump", &ScriptRunner::Dump},
                {"scroll", &ScriptRunner::Scroll},
                {"slide", &ScriptRunner::Slide},
                {"expect", &ScriptRunner::Expect},
                {"expectObject", &ScriptRunner::ExpectObject}},
      moduleCommands_(session.modules().Commands()) {}

// A session that already runs is kept as it is, so a caller may prepare one first. Blank and
// comment lines count too, which keeps the reported number equal to the one an editor shows.
int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  if (!session_.running()) session_.Launch();
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::string error;
    if (!Execute(line, error)) {
      errors_ << scriptName << ":" << number << ": " << error << "\n";
      return kBadScript;
    }
  }
  // getline ends the loop both at the end of the script and on a read failure, and bad() tells the
  // two apart. The line that failed was not counted yet, hence the + 1.
  if (script.bad()) {
    errors_ << scriptName << ":" << number + 1 << ": the script cannot be read\n";
    return kBadScript;
  }
  out_.flush();
  return kSuccess;
}

bool ScriptRunner::Execute(const std::string& line, std::string& error) {
  const std::optional<Words> words = SplitScriptLine(line, error);
  if (!words) return false;
  // A blank line or a lone comment succeeds; the front() calls below rely on there being a word.
  if (words->empty()) return true;
  // Dropped before the command runs, whether or not it then succeeds. In `state`, `expect`, `frame
  // 1`, `state` the first two lines share one snapshot and the last gathers a new one.
  if (words->front() != "state" && words->front() != "expect") state_.reset();
  // Built-in names are looked up first, so a module command of the same name is not reached.
  const auto command = commands_.find(words->front());
  if (command != commands_.end()) return (this->*command->second)(*words, error);
  const auto moduleCommand = moduleCommands_.find(words->front());
  if (moduleCommand != moduleCommands_.end())
    return RunModuleCommand(moduleCommand->second, *words, error);
  error = "unknown command '" + words->front() + "'";
  return false;
}

// The limits and the usage text come from the module's own entry. The module receives the words
// with the command's name still at index 0.
bool ScriptRunner::RunModuleCommand(const game::RunnerCommand& command, const Words& words,
                                    std::string& error) {
  if (!ArgumentCount(words, command.least, command.most, command.usage.c_str(), error) ||
      !NeedsRunning(error))
    return false;
  return command.run(words, session_.engine(), error);
}

bool ScriptRunner::NeedsRunning(std::string& error) const {
  if (session_.running()) return true;
  error = "the game is not running (it quit); use launch first";
  return false;
}

// One step of game time. The clock moves before the engine's frame, so that code running in the
// frame already reads the new time; the running check comes first, so a refused frame does not
// move the clock.
bool ScriptRunner::RunFrame(float seconds, std::string& error) {
  if (!NeedsRunning(error)) return false;
  clock_.Advance(seconds);
  if (frameDriver_) {
    frameDriver_(seconds);
  } else {
    session_.engine().Frame(seconds);
  }
  // Asked again because the frame driver is the caller's code and may have ended the session
  // itself.
  if (session_.running() && session_.engine().quitRequested()) {
    // A note, not a failure: the frame still counts as done. If the game quits in the third frame
    // of `frames 10 1`, the fourth call to RunFrame is the one that fails, in NeedsRunning.
    errors_ << "the game quit by itself\n";
    session_.Quit();
  }
  return true;
}

bool ScriptRunner::Frame(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 1, 1, "frame SECONDS", error)) return false;
  const std::optional<float> seconds = FrameLength(words[1], error);
  return seconds && RunFrame(*seconds, error);
}

bool ScriptRunner::Frames(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 2, 2, "frames COUNT SECONDS", error)) return false;
  const std::optional<long long> count = ParseInteger(words[1]);
  if (!count || *count < 0) {
    error = game::QuotedWord(words[1]) + " is not a frame count";
    return false;
  }
  const std::optional<float> seconds = FrameLength(words[2], error);
  if (!seconds) return false;
  // The product is taken in double, so a huge count is refused here instead of overflowing an
  // integer.
  if (!WithinSpan(static_cast<double>(*count) * *seconds, static_cast<double>(*count), error))
    return false;
  for (long long i = 0; i < *count; ++i)
    if (!RunFrame(*seconds, error)) return false;
  return true;
}

bool ScriptRunner::RunFor(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 1, 2, "run SECONDS [FRAME_SECONDS]", error)) return false;
  const std::optional<double> total = ParseDouble(words[1]);
  if (!total || *total < 0) {
    error = game::QuotedWord(words[1]) + " is not a number of seconds";
    return false;
  }
  float step = 1.0f / 60.0f;
  if (words.size() == 3) {
    const std::optional<float> given = FrameLength(words[2], error);
    if (!given) return false;
    if (*given <= 0) {
      error = "the frame length of run must be above 0";
      return false;
    }
    step = *given;
  }
  // The step is above 0 by now, so the division gives a usable frame count.
  if (!WithinSpan(*total, *total / step, error)) return false;
  // Whole frames while they fit, then one shorter frame for what is left.
  const long long whole = static_cast<long long>(std::floor(*total / step + 1e-9));
  // With `run 1 0.3` the quotient is about 3.33: three frames of 0.3 s, then one of about 0.1 s.
  // The 1e-9 keeps a quotient that rounding left a hair under a whole number from losing a frame.
  for (long long i = 0; i < whole; ++i)
    if (!RunFrame(step, error)) return false;
  // For `run 1` the float step is slightly above 1/60, so the quotient is about 59.999997: 59
  // whole frames run and the rest, about 0.016667 s, makes the sixtieth.
  const double rest = *total - static_cast<double>(whole) * step;
  // The rest can be zero or slightly negative after the 1e-9 above; that, and anything up to a
  // microsecond, is dropped. `run 0` therefore runs no frame and succeeds.
  if (rest > 1e-6) return RunFrame(static_cast<float>(rest), error);
  return true;
}

// Finds the object a script names, by a bare name or by a path split at its first slash:
// `Menu/Panel/Play` looks for `Panel/Play` under `Menu`. Gives nullptr when nothing matches, which
// the callers turn into an error. It reaches for the engine, so callers check NeedsRunning first.
engine::GameObject* ScriptRunner::Resolve(const std::string& path) const {
  engine::Engine& engine = session_.engine();
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) {
    // Of several objects of one name, the one in view (the window of the
    // tutorial step that runs) is the one meant.
    if (engine::GameObject* shown = engine.Find(path)) return shown;
    return engine.FindIncludingInactive(path);
  }
  const std::string rootName = path.substr(0, slash);
  const std::string rest = path.substr(slash + 1);
  // Several roots may share a name, so a root without the rest of the path does not end the
  // search.
  for (engine::GameObject* root : engine.Roots()) {
    if (root->name() != rootName) continue;
    if (engine::GameObject* found = root->FindPath(rest)) return found;
  }
  // Not a path from a root: it starts at the first object of that name.
  engine::GameObject* start = engine.FindIncludingInactive(rootName);
  return start != nullptr ? start->FindPath(rest) : nullptr;
}

bool ScriptRunner::Tap(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 1, 1, "tap OBJECT", error) || !NeedsRunning(error)) return false;
  engine::GameObject* object = Resolve(words[1]);
  if (object == nullptr) {
    error = "no object '" + words[1] + "' in the scene";
    return false;
  }
  // An object out of reach of touches draws a note and the script goes on; a missing object,
  // above, stops it.
  if (!engine::Engine::AcceptsTouch(*object))
    errors_ << "note: '" << words[1] << "' does not take touches now; the tap does nothing\n";
  session_.engine().Tap(*object);
  return true;
}

// Works without a running game, so a script can let time pass between `quit` and `launch`. It
// moves the clock alone: no engine frame runs, unlike RunFrame.
bool ScriptRunner::Clock(const Words& words, std::string& error) {
  // The plus sign is required, so `clock 60` ends at the usage text. It stays in the word that is
  // parsed.
  if (words.size() == 2 && !words[1].empty() && words[1].front() == '+') {
    const std::optional<double> seconds = ParseDouble(words[1]);
    if (!seconds) {
      error = game::QuotedWord(words[1]) + " is not a number of seconds";
      return false;
    }
    clock_.Advance(*seconds);
    return true;
  }
  if (words.size() == 3 && words[1] == "set") {
    const auto moment = engine::DateTime::ParseIso(words[2], engine::DateTime::Kind::Local);
    if (!moment) {
      error = game::QuotedWord(words[2]) + " is not a time of the form YYYY-MM-DDTHH:MM:SS";
      return false;
    }
    clock_.Set(*moment);
    return true;
  }
  // The device's zone changed: the local time stays, its offset from UTC moves.
  if (words.size() == 3 && words[1] == "offset") {
    const auto offset = ParseUtcOffset(words[2]);
    if (!offset) {
      error = game::QuotedWord(words[2]) + " is not an offset of the form +HH:MM or -HH:MM";
      return false;
    }
    clock_.SetUtcOffset(*offset);
    return true;
  }
  error = "usage: clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS | clock offset +HH:MM";
  return false;
}

bool ScriptRunner::Pref(const Words& words, std::string& error) {
  if (!NeedsRunning(error)) return false;
  engine::PreferenceStore& prefs = session_.engine().preferences();
  if (words.size() == 4 && words[1] == "set") {
    // `pref set` hands over text even for digits: `pref set level 5` passes "5", while `pref seti
    // level 5` passes the number 5.
    prefs.SetString(words[2], words[3]);
    return true;
  }
  if (words.size() == 4 && words[1] == "seti") {
    const std::optional<long long> value = ParseInteger(words[3]);
    // ParseInteger yields a long long, so the range is tested before the cast to int: 2147483648
    // is refused, not wrapped.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
      error = game::QuotedWord(words[3]) + " is not a whole number within the integer range";
      return false;
    }
    prefs.SetInt(words[2], static_cast<int>(*value));
    return true;
  }
  if (words.size() == 3 && words[1] == "del") {
    prefs.DeleteKey(words[2]);
    return true;
  }
  error = "usage: pref set KEY VALUE | pref seti KEY N | pref del KEY";
  return false;
}

bool ScriptRunner::QuitGame(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 0, 0, "quit", error) || !NeedsRunning(error)) return false;
  session_.Quit();
  return true;
}

// Does not ask for a running game, since this is how a script comes back after `quit`.
bool ScriptRunner::LaunchGame(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 0, 0, "launch", error)) return false;
  session_.Launch();
  return true;
}

bool ScriptRunner::State(const Words& words, std::string& error) {
  if (!NeedsRunning(error)) return false;
  const nlohmann::json& state = CurrentState();
  if (words.size() == 1) {
    out_ << state.dump() << "\n";
    return true;
  }
  // `state KEY...` prints only those keys; a dotted key reaches inside one.
  nlohmann::json picked = nlohmann::json::object();
  // Output waits until the loop is done, so one unknown key fails the line with nothing printed.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const nlohmann::json* value = FindStateKey(state, words[i], error);
    if (value == nullptr) return false;
    // The dotted key is kept whole as a flat name: `state prefs.level` prints an object whose one
    // key is "prefs.level". The JSON object sorts its keys, so the order asked for is lost and a
    // repeated key appears once.
    picked[words[i]] = *value;
  }
  out_ << picked.dump() << "\n";
  return true;
}

bool ScriptRunner::Expect(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 2, 2, "expect KEY VALUE", error) || !NeedsRunning(error)) return false;
  const std::optional<Expectation> expectation = Expectation::Read(words[1], words[2], error);
  // A malformed expectation fails before any state is gathered.
  return expectation && expectation->MetBy(CurrentState(), error);
}

// The reference points into state_, so it must not be kept past the command: the next reset in
// Execute ends it. Callers check NeedsRunning first.
const nlohmann::json& ScriptRunner::CurrentState() {
  if (!state_) state_ = session_.modules().State(session_.engine());
  return *state_;
}

bool ScriptRunner::ExpectObject(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 3, 3, "expectObject OBJECT KEY VALUE", error) || !NeedsRunning(error))
    return false;
  const engine::GameObject* object = Resolve(words[1]);
  if (object == nullptr) {
    error = "no object " + game::QuotedWord(words[1]) + " in the scene";
    return false;
  }
  const std::optional<Expectation> expectation = Expectation::Read(words[2], words[3], error);
  // The object is described afresh on each call; the snapshot in state_ plays no part.
  if (expectation && expectation->MetBy(DescribeObject(*object), error)) return true;
  // Names the object in front of either failure, an unreadable expectation or one not met.
  error = words[1] + ": " + error;
  return false;
}

bool ScriptRunner::Print(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 1, 1, "print OBJECT", error) || !NeedsRunning(error)) return false;
  const engine::GameObject* object = Resolve(words[1]);
  if (object == nullptr) {
    error = "no object '" + words[1] + "' in the scene";
    return false;
  }
  out_ << DescribeObject(*object).dump() << "\n";
  return true;
}

bool ScriptRunner::Dump(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 0, 0, "dump", error) || !NeedsRunning(error)) return false;
  out_ << DumpScene(session_.engine()).dump() << "\n";
  return true;
}

bool ScriptRunner::Scroll(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 2, 2, "scroll OBJECT POSITION", error) || !NeedsRunning(error))
    return false;
  engine::GameObject* object = Resolve(words[1]);
  if (object == nullptr) {
    error = "no object '" + words[1] + "' in the scene";
    return false;
  }
  auto* view = object->GetComponent<engine::ScrollView>();
  if (view == nullptr) {
    error = game::QuotedWord(words[1]) + " is not a scroll view";
    return false;
  }
  const std::optional<double> position = ParseDouble(words[2]);
  if (!position || *position < 0 || *position > 1) {
    error = game::QuotedWord(words[2]) + " is not a scroll position (1 the top, 0 the bottom)";
    return false;
  }
  // Set directly, without the touch test that Slide makes.
  view->verticalPosition = static_cast<float>(*position);
  return true;
}

bool ScriptRunner::Slide(const Words& words, std::string& error) {
  if (!ArgumentCount(words, 2, 2, "slide OBJECT VALUE", error) || !NeedsRunning(error))
    return false;
  engine::GameObject* object = Resolve(words[1]);
  if (object == nullptr) {
    error = "no object '" + words[1] + "' in the scene";
    return false;
  }
  auto* slider = object->GetComponent<engine::Slider>();
  // A missing slider and one with interactable off get the same error.
  if (slider == nullptr || !slider->interactable) {
    error = "'" + words[1] + "' is not a slider the player can set";
    return false;
  }
  const std::optional<double> value = ParseDouble(words[2]);
  if (!value || *value < slider->minValue || *value > slider->maxValue) {
    error = "'" + words[2] + "' is not a value of the slider (" + Plain(slider->minValue) + " to " +
            Plain(slider->maxValue) + ")";
    return false;
  }
  // As a finger would: only a slider the player can reach now moves.
  if (slider->isActiveAndEnabled() && engine::Engine::AcceptsTouch(*object))
    slider->Slide(static_cast<float>(*value));
  // Reached also when the slider was out of reach: its value then stays as it was, and no note is
  // written.
  return true;
}

}  // namespace app
