// The browser build's program: the page (web/game.js) mounts the data
// folder from IndexedDB, fetches a runner script when asked for one, and
// calls main with the arguments of the desktop's command line.
#include <emscripten.h>

#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/web/WebApp.h"
#include "core/ContentNode.h"
#include "platform/web/PageBridge.h"

namespace {

// Lives as long as the page.
app::WebApp* theApp = nullptr;

engine::Vector2 Point(float x, float y) {
  return {x, y};
}

}  // namespace

extern "C" {

// The canvas's size in pixels and in CSS pixels.
EMSCRIPTEN_KEEPALIVE void gw_resize(int pixelWidth, int pixelHeight, int cssWidth, int cssHeight) {
  if (theApp != nullptr) theApp->canvas().Resize(pixelWidth, pixelHeight, cssWidth, cssHeight);
}

// kind: 0 down, 1 move, 2 up, 3 cancel; the point in CSS pixels of the canvas.
EMSCRIPTEN_KEEPALIVE void gw_pointer(int kind, int id, float x, float y) {
  if (theApp == nullptr) return;
  engine::web::CanvasFrontEnd& canvas = theApp->canvas();
  if (kind == 1) {
    canvas.PointerMoved(id, Point(x, y));
    return;
  }
  if (kind == 3) {
    canvas.PointerCancelled(id);
    return;
  }
  engine::Engine* engine = theApp->interactive();
  if (engine == nullptr) return;
  if (kind == 0) canvas.PointerDown(*engine, id, Point(x, y));
  if (kind == 2) canvas.PointerUp(*engine, id);
}

// `deltaY` in logical units, positive to show what lies below.
EMSCRIPTEN_KEEPALIVE void gw_wheel(float x, float y, float deltaY) {
  if (theApp == nullptr) return;
  if (engine::Engine* engine = theApp->interactive())
    theApp->canvas().Wheel(*engine, Point(x, y), deltaY);
}

EMSCRIPTEN_KEEPALIVE void gw_visibility(int visible) {
  if (theApp == nullptr) return;
  if (visible != 0) {
    theApp->PageShown();
  } else {
    theApp->PageHidden();
  }
}

// The runner's `state` of the game running now, as JSON text; valid until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* gw_state() {
  static std::string text;
  text = theApp != nullptr ? theApp->StateText() : "null";
  return text.c_str();
}

// Draws the picture shown again, whole, at once.
EMSCRIPTEN_KEEPALIVE void gw_redraw_whole() {
  if (theApp != nullptr) theApp->canvas().DrawWhole(emscripten_get_now() / 1000);
}

// The canvas's frames drawn, those drawn whole, and the pixels they drew.
EMSCRIPTEN_KEEPALIVE double gw_frames_drawn() {
  return theApp != nullptr ? static_cast<double>(theApp->canvas().framesDrawn()) : 0;
}
EMSCRIPTEN_KEEPALIVE double gw_whole_frames_drawn() {
  return theApp != nullptr ? static_cast<double>(theApp->canvas().wholeFramesDrawn()) : 0;
}
EMSCRIPTEN_KEEPALIVE double gw_pixels_drawn() {
  return theApp != nullptr ? theApp->canvas().pixelsDrawn() : 0;
}

// What shows is drawn again whole; with `fonts`, texts measured again (a font arrived).
EMSCRIPTEN_KEEPALIVE void gw_invalidate(int fonts) {
  if (theApp == nullptr) return;
  if (fonts != 0) {
    theApp->canvas().FontsChanged();
  } else {
    theApp->canvas().Invalidate();
  }
}
}

int main(int argc, char** argv) {
  const app::Invocation invocation = app::ParseCommandLine(argc, argv);
  if (invocation.mode == app::Invocation::Mode::Exit) {
    engine::web::page::RunnerDone(invocation.exitStatus);
    return invocation.exitStatus;
  }
  if (const auto problem = app::PrepareDataFolder(invocation.dataDir)) {
    std::cerr << "grovewarden: " << *problem << "\n";
    engine::web::page::RunnerDone(1);
    return 1;
  }
  try {
    theApp = new app::WebApp(invocation);
    if (invocation.mode == app::Invocation::Mode::Script) {
      engine::web::page::RunnerDone(theApp->RunScript(invocation.scriptFile));
    } else {
      theApp->Play();
    }
  } catch (const game::ContentError& e) {
    std::cerr << "grovewarden: the game's content is broken: " << e.what() << "\n";
    engine::web::page::RunnerDone(1);
    return 1;
  }
  return 0;
}
