#include "app/web/WebApp.h"

#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "ads/AdsModule.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "platform/web/PageBridge.h"
#include "platform/web/WebAudio.h"

namespace app {
namespace {

// A frame after a long stall (the tab in the background, a debugger) runs
// as this long, as the window's pacer does.
constexpr double kLongestFrame = 0.25;
constexpr int kGameScene = 2;

}  // namespace

WebApp::WebApp(const Invocation& invocation)
    : invocation_(invocation),
      scriptClock_(invocation.clockStart, invocation.utcOffset),
      files_(std::make_shared<engine::web::BrowserFiles>()),
      scripted_(invocation.mode == Invocation::Mode::Script) {
  const engine::WallClock& clock =
      scripted_ ? static_cast<const engine::WallClock&>(scriptClock_) : systemClock_;
  SessionOptions options{invocation.dataDir, invocation.seed, invocation.scene};
  options.files = files_;
  session_.emplace(std::move(options), clock,
                   [] { return std::make_unique<engine::web::WebAudio>(); });
  // The player watches each break's countdown; a script ends it at the next frame.
  if (invocation.ads)
    session_->UseAds([scripted = scripted_] { return game::AdsModule::MakeRewardBreak(scripted); });
}

engine::Engine* WebApp::interactive() {
  if (scripted_ || hidden_ || !session_->running()) return nullptr;
  return &session_->engine();
}

std::string WebApp::StateText() {
  if (!session_->running()) return "null";
  return session_->modules().State(session_->engine()).dump();
}

void WebApp::Play() {
  session_->Launch();
  StepWithTheBrowser();
}

void WebApp::StepWithTheBrowser() {
  emscripten_set_main_loop_arg(
      [](void* app) { static_cast<WebApp*>(app)->Step(emscripten_get_now() / 1000); }, this, 0,
      false);
}

void WebApp::Step(double now) {
  const double seconds = lastFrame_ < 0 ? 1.0 / 60 : std::min(now - lastFrame_, kLongestFrame);
  lastFrame_ = now;
  engine::Engine* running = session_->running() ? &session_->engine() : nullptr;
  // A script's frames are its own: the page only shows where it ended.
  if (!scripted_ && !hidden_ && running != nullptr) {
    running->Frame(static_cast<float>(seconds));
    if (running->quitRequested()) {
      session_->Quit();
      running = nullptr;
    }
    files_->SyncIfChanged();
  }
  if (!hidden_) canvas_.Draw(running, now);
}

void WebApp::PageHidden() {
  if (hidden_) return;
  hidden_ = true;
  if (scripted_ || !session_->running()) return;
  const engine::Scene* scene = session_->engine().activeScene();
  leftScene_ = scene != nullptr ? scene->number() : 0;
  session_->engine().log().Info("the page was hidden: the game quits");
  session_->Quit();
  files_->SyncIfChanged();
}

void WebApp::PageShown() {
  if (!hidden_) return;
  hidden_ = false;
  lastFrame_ = -1;
  canvas_.Invalidate();
  if (scripted_ || session_->running()) return;
  session_->Launch();
  // Back where the player was: the game scene loads the save and pays the
  // time away, as after a launch; the title and the intro start afresh.
  if (leftScene_ == kGameScene) session_->engine().LoadScene(kGameScene);
}

int WebApp::RunScript(const std::string& file) {
  std::ifstream opened;
  std::string error;
  if (!OpenScriptFile(file, opened, error)) {
    std::cerr << "grovewarden: " << error << "\n";
    return ScriptRunner::kBadScript;
  }
  ScriptRunner runner(*session_, scriptClock_, std::cout, std::cerr);
  const int status = runner.Run(opened, file);
  std::cout.flush();
  std::cerr.flush();
  files_->SyncIfChanged();
  canvas_.Draw(session_->running() ? &session_->engine() : nullptr, emscripten_get_now() / 1000);
  // The page shows the picture the script ended on and keeps drawing it
  // (pictures still on their way land later).
  StepWithTheBrowser();
  return status;
}

}  // namespace app
