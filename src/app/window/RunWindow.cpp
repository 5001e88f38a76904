#include "app/window/RunWindow.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "ads/AdsModule.h"
#include "app/GameSession.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "app/window/WindowLoop.h"
#include "platform/FakeClock.h"
#include "platform/SystemClock.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace app {
namespace {

// Thrown out of the script's frames when the window closes mid-script: the
// rest of the script is skipped and the application ends normally.
struct WindowClosed {};

constexpr int kFailure = 1;

int Fail(const std::string& message) {
  std::cerr << "grovewarden: " << message << "\n";
  return kFailure;
}

// Runs the script through the window's loop. nullopt when it ran to its end
// (or the window closed meanwhile), else the runner's exit status.
std::optional<int> RunScript(const std::string& file, GameSession& session,
                             engine::FakeClock& clock, WindowLoop& loop, bool& closed) {
  std::ifstream opened;
  std::istream* script = &std::cin;
  if (file != "-") {
    std::string error;
    if (!OpenScriptFile(file, opened, error)) {
      std::cerr << "grovewarden: " << error << "\n";
      return ScriptRunner::kBadScript;
    }
    script = &opened;
  }
  ScriptRunner runner(session, clock, std::cout, std::cerr);
  runner.SetFrameDriver([&loop](float seconds) {
    if (loop.RunFor(seconds) == WindowLoop::Outcome::Closed) throw WindowClosed{};
  });
  try {
    const int status = runner.Run(*script, file == "-" ? "<stdin>" : file);
    std::cout.flush();
    if (status != ScriptRunner::kSuccess) return status;
  } catch (const WindowClosed&) {
    closed = true;
  }
  return std::nullopt;
}

}  // namespace

int RunWindow(const Invocation& invocation) {
  engine::sdl::WindowOptions options;
  options.contentDir = GROVEWARDEN_CONTENT_DIR;
  options.fontFile = invocation.fontFile;
  options.width = invocation.windowWidth;
  options.height = invocation.windowHeight;
  std::string error;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window =
      engine::sdl::WindowFrontEnd::Open(options, error);
  if (!window) return Fail(error);
  const double start = engine::sdl::WindowFrontEnd::Now();

  const engine::SystemClock systemClock;
  const bool scripted = !invocation.windowScript.empty();
  // A script moves its clock by its own frames; it starts at the time of day.
  engine::FakeClock scriptClock(systemClock.LocalNow(), systemClock.UtcOffset());
  const engine::WallClock& clock =
      scripted ? static_cast<const engine::WallClock&>(scriptClock) : systemClock;

  GameSession session({invocation.dataDir, invocation.seed, invocation.scene}, clock,
                      [&window, &session] {
                        return window->CreateAudio([&session](const std::string& message) {
                          if (session.running()) session.engine().log().Warning(message);
                        });
                      });
  // The player watches each reward break's countdown; a script may still
  // choose a break's result with `ads next`.
  if (invocation.ads) session.UseAds([] { return game::AdsModule::MakeRewardBreak(false); });
  WindowLoop loop(*window, session);
  // The back key closes the pop-up on top; with none open it does nothing.
  window->SetEscapeHandler([&session] {
    if (session.running()) session.modules().GoBack(session.engine());
  });
  session.Launch();

  bool closed = false;
  if (scripted) {
    if (const auto status =
            RunScript(invocation.windowScript, session, scriptClock, loop, closed)) {
      loop.QuitApplication();
      return *status;
    }
  }
  bool ended = closed;
  int status = 0;
  if (!ended && !invocation.screenshotFile.empty()) {
    ended = true;  // the screenshot is the last thing the application does
    if (loop.RunUntil(start + invocation.screenshotAfter) == WindowLoop::Outcome::Running &&
        !window->SaveScreenshot(loop.engine(), invocation.screenshotFile, error,
                                invocation.windowWidth > 0))
      status = Fail(error);
  }
  // A script that quit the game and did not launch it again ends the application.
  if (!ended && session.running()) loop.Run();
  loop.QuitApplication();
  return status;
}

}  // namespace app
