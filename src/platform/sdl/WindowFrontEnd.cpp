#include "platform/sdl/WindowFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/DrawListBuilder.h"
#include "platform/Engine.h"
#include "platform/ScrollView.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/DrawListChanges.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/PointerGesture.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/ScrollRouter.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TapRouter.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/WindowSize.h"

namespace engine::sdl {
namespace {

// One constant for starting and quitting, so that the two match: SDL counts the users of each
// subsystem.
constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// How far one notch of a mouse wheel scrolls, in logical units: about a
// line of text and a half.
constexpr float kWheelStep = 60;
// Steps a simulated drag moves in between its press and its release.
constexpr int kSimulatedDragSteps = 4;

// SDL's video and image loading for the life of the front end.
struct VideoSystem {
  // Set once SDL_InitSubSystem has succeeded; when it stays false, the destructor leaves SDL
  // alone.
  bool started = false;
  ~VideoSystem() {
    if (!started) return;
    IMG_Quit();
    SDL_QuitSubSystem(kVideo);
  }
};

// The size the window opens at when none is asked for.
void SizeForDisplay(int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  // A failed query is passed on as 0 x 0.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  const WindowSize size = WindowSizeForDisplay(usable.w, usable.h);
  width = size.width;
  height = size.height;
}

// What `engine` shows; nothing when there is no engine.
void BuildFrame(const Engine* engine, DrawList& list) {
  if (engine != nullptr) {
    BuildDrawList(*engine, list);
  } else {
    list.clear();
  }
}

Sint32 Rounded(float value) {
  return static_cast<Sint32>(std::lround(value));
}

// The zeroed `which` differs from SDL_TOUCH_MOUSEID, so PollEvents takes the event for a real
// mouse.
void PushMouseButton(Vector2 point, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = Rounded(point.x);
  event.button.y = Rounded(point.y);
  SDL_PushEvent(&event);
}

void PushMouseMotion(Vector2 from, Vector2 to) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.state = SDL_BUTTON_LMASK;
  event.motion.x = Rounded(to.x);
  event.motion.y = Rounded(to.y);
  // The difference of the rounded positions, not the rounded difference, so that the steps add up
  // to the whole way: 0 to 10 in steps of 2.5 gives 3, 2, 3, 2.
  event.motion.xrel = Rounded(to.x) - Rounded(from.x);
  event.motion.yrel = Rounded(to.y) - Rounded(from.y);
  SDL_PushEvent(&event);
}

// Which pointer holds the press a gesture follows: the mouse, or a finger.
struct PointerId {
  // Tells the mouse from a finger whose id happens to be 0.
  bool mouse = true;
  SDL_FingerID finger = 0;
  friend bool operator==(const PointerId&, const PointerId&) = default;
};
constexpr PointerId kMouse{true, 0};
PointerId Finger(const SDL_TouchFingerEvent& event) {
  return {false, event.fingerId};
}

}  // namespace

struct WindowFrontEnd::Parts {
  Log log;
  std::unique_ptr<FontSet> fonts;
  VideoSystem video;
  WindowHandle window;
  RendererHandle renderer;
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<TextRenderer> texts;
  std::unique_ptr<DrawListRenderer> drawer;
  std::unique_ptr<AudioDevice> audio;
  // The picture on screen, kept between frames: a frame draws again only
  // the areas where its list draws differently from the last one drawn.
  // The software renderer's window surface keeps it by itself; any other
  // renderer draws into the canvas, copied whole to the window to show.
  bool windowKeepsPicture = false;
  TextureHandle canvas;
  int canvasWidth = 0;
  int canvasHeight = 0;
  bool canvasValid = false;
  DrawList drawn;  // the list the canvas shows, and where each command paints
  std::vector<PixelBox> drawnBounds;
  DrawList scratch;
  std::vector<PixelBox> scratchBounds;
  std::optional<Letterbox> letterbox;
  FramePacer pacer{WindowFrontEnd::Now()};
  EscapeHandler escape;
  PointerGesture gesture;
  PointerId gesturePointer;
  bool closed = false;
  long framesDrawn = 0;
  long long pixelsDrawn = 0;
  // The canvas changed without being shown (a screenshot of the window).
  bool presentDue = false;
  // The system hid the window that showed (another desktop, an app sent to
  // the background): nothing is drawn until it shows again. A window opened
  // hidden, for tests and benchmarks, draws all the same.
  bool hiddenBySystem = false;

  bool Shows() const {
    return !hiddenBySystem && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0;
  }

  // Asked afresh on each call, so a resize needs no bookkeeping. Output pixels and window points
  // are separate sizes: on a high-density display a window of 800 x 600 points may have 1600 x
  // 1200 pixels.
  Letterbox CurrentLetterbox() const {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    return Letterbox(outputWidth, outputHeight, windowWidth, windowHeight);
  }

  // The renderer and both caches must exist by now, since they are dereferenced here.
  void MakeDrawer() {
    drawer = std::make_unique<DrawListRenderer>(renderer.get(), *sprites, *texts);
  }

  // A canvas of the output's size; false when none can be made.
  bool EnsureCanvas() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    if (windowKeepsPicture) {
      if (width != canvasWidth || height != canvasHeight) canvasValid = false;
      canvasWidth = width;
      canvasHeight = height;
      return true;
    }
    if (canvas && width == canvasWidth && height == canvasHeight) return true;
    canvasValid = false;
    canvas.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, width, height));
    if (!canvas) return false;
    // Copied to the window pixel for pixel: nothing to blend, nothing to filter.
    SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeNearest);
    canvasWidth = width;
    canvasHeight = height;
    return true;
  }

  // Brings the canvas up to `scratch` (which then becomes the list drawn)
  // and shows it; false when nothing on it changed.
  bool DrawFrame(const Letterbox& box, Log& drawLog) {
    if (!EnsureCanvas()) {
      // No canvas to keep the picture in: every frame is drawn whole.
      drawer->Draw(scratch, box, Now(), drawLog);
      std::swap(drawn, scratch);
      pixelsDrawn += static_cast<long long>(canvasWidth) * canvasHeight;
      return true;
    }
    const double now = Now();
    const PixelBox output{0, 0, canvasWidth, canvasHeight};
    std::vector<PixelBox> areas;
    if (canvasValid) {
      areas = MergeAreas(ChangedAreas(drawn, drawnBounds, scratch, scratchBounds,
                                      [&](const DrawCommand& command) {
                                        return drawer->Bounds(command, box, now, drawLog);
                                      }),
                         output);
      std::swap(drawn, scratch);
      std::swap(drawnBounds, scratchBounds);
      if (areas.empty()) return false;
    } else {
      std::swap(drawn, scratch);
      drawnBounds.clear();
      for (const DrawCommand& command : drawn)
        drawnBounds.push_back(drawer->Bounds(command, box, now, drawLog));
      areas = {output};
    }
    SDL_SetRenderTarget(renderer.get(), canvas.get());
    if (canvasValid) {
      drawer->Redraw(drawn, drawnBounds, areas, box, now, drawLog);
    } else {
      drawer->Draw(drawn, box, now, drawLog);
    }
    SDL_SetRenderTarget(renderer.get(), nullptr);
    canvasValid = true;
    for (const PixelBox& area : areas) pixelsDrawn += area.area();
    ShowCanvas();
    return true;
  }

  // Puts the kept picture in the window, ready to present.
  void ShowCanvas() {
    if (!windowKeepsPicture) SDL_RenderCopy(renderer.get(), canvas.get(), nullptr, nullptr);
  }

  // A finger's position, from SDL's fractions of the window, in window points.
  Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
  }

  // A press outside the picture, where no logical point answers to it, starts nothing. Press may
  // name a target at once, which is tapped right away; otherwise a tap can still come from
  // PointerUp.
  void PointerDown(Engine& engine, PointerId pointer, Vector2 windowPoint) {
    const std::optional<Vector2> logical = CurrentLetterbox().WindowToLogical(windowPoint);
    if (!logical) return;
    // From now on moves and releases of other pointers are passed over.
    gesturePointer = pointer;
    if (GameObject* target = gesture.Press(engine, *logical)) engine.Tap(*target);
  }

  void PointerMoved(PointerId pointer, Vector2 windowPoint) {
    if (!gesture.held() || pointer != gesturePointer) return;
    // Unbounded, so a drag goes on when the pointer leaves the picture, where WindowToLogical
    // would give nothing.
    gesture.MoveTo(CurrentLetterbox().WindowToLogicalUnbounded(windowPoint));
  }

  void PointerUp(Engine& engine, PointerId pointer) {
    if (!gesture.held() || pointer != gesturePointer) return;
    // Null when the release is no tap.
    if (GameObject* target = gesture.Release()) engine.Tap(*target);
  }

  void Wheel(Engine& engine, const SDL_MouseWheelEvent& wheel) {
    // The pointer's place is taken from the event, so the view scrolled is the one that was under
    // it when the wheel turned. One notch away from the user (preciseY of 1) scrolls by -60.
    const std::optional<Vector2> logical = CurrentLetterbox().WindowToLogical(
        {static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)});
    if (!logical) return;
    ScrollView* view = FindScrollTarget(engine, *logical);
    if (view == nullptr) return;
    // Turning the wheel away from the user shows what lies above. A flipped
    // wheel is left flipped: that is the user's choice for scrolling.
    view->ScrollBy(-wheel.preciseY * kWheelStep);
  }
};

namespace {

std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(name) + "='" + value + "'"
                                            : std::string(name) + " is not set";
}

// Why SDL ended on `fallback` (offscreen or dummy) rather than a display:
// no display was named, or the one named would not open, in which case the
// display's own driver is asked again for its reason. Video must not be
// running when this is called.
std::string NoDisplayMessage(const std::string& fallback) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const bool named = (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
  if (!named)
    return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set; SDL chose "
           "its '" +
           fallback + "' driver); run it on a desktop, or under xvfb-run";
  std::string reason;
  const char* displayDriver = (x11 != nullptr && *x11 != '\0') ? "x11" : "wayland";
  if (SDL_VideoInit(displayDriver) != 0) {
    reason = SDL_GetError();
  } else {
    SDL_VideoQuit();
    reason = "it opens now";
  }
  return "the display cannot be opened (" + EnvironmentText("DISPLAY") + ", " +
         EnvironmentText("WAYLAND_DISPLAY") + "): SDL chose its '" + fallback +
         "' driver, and its " + displayDriver + " driver says: " + reason;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because the unique_ptr can only delete Parts where the type is complete.
WindowFrontEnd::~WindowFrontEnd() = default;

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const WindowOptions& options,
                                                     std::string& error) {
  auto parts = std::make_unique<Parts>();
  // Fonts first: a bad font is reported at once, even where no display is.
  const std::optional<FontFiles> fontFiles = LocateFonts(options.fontFile, error);
  if (!fontFiles) return nullptr;
  parts->fonts = FontSet::Open(*fontFiles, error);
  if (!parts->fonts) return nullptr;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(kVideo) != 0) {
    error = std::string("no window can be opened: ") + SDL_GetError();
    return nullptr;
  }
  parts->video.started = true;
  // Without a display SDL falls back to drawing nowhere: a window nobody
  // sees is an error unless that driver was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (chosen == nullptr || *chosen == '\0')) {
    // The fallback is let go first: the display's own driver is then tried
    // once more for the reason it gives.
    SDL_QuitSubSystem(kVideo);
    parts->video.started = false;
    error = NoDisplayMessage(driver);
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  int width = options.width;
  int height = options.height;
  if (width <= 0 || height <= 0) SizeForDisplay(width, height);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!parts->window) {
    error = std::string("no window can be opened: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWindow.width, kSmallestWindow.height);
  parts->renderer = RendererChoice::Open(parts->window.get(), options.vsync, parts->log);
  if (!parts->renderer) {
    error = std::string("the window cannot be drawn in: ") + SDL_GetError();
    return nullptr;
  }
  parts->windowKeepsPicture = RendererChoice::IsSdlSoftware(parts->renderer.get());
  parts->sprites = std::make_unique<SpriteCache>(parts->renderer.get(), options.contentDir);
  parts->texts = std::make_unique<TextRenderer>(parts->renderer.get(), *parts->fonts);
  parts->MakeDrawer();
  parts->audio = std::make_unique<AudioDevice>(options.contentDir, parts->log);
  return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(parts)));
}

std::unique_ptr<AudioBackend> WindowFrontEnd::CreateAudio(
    std::function<void(const std::string&)> warn) {
  return std::make_unique<MixerAudio>(*parts_->audio, std::move(warn));
}

bool WindowFrontEnd::audioAvailable() const {
  return parts_->audio->available();
}

bool WindowFrontEnd::PollEvents(Engine* engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        parts_->closed = true;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_HIDDEN:
            parts_->hiddenBySystem = true;
            break;
          case SDL_WINDOWEVENT_SHOWN:
            parts_->hiddenBySystem = false;
            Invalidate();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Invalidate();
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
        Invalidate();
        break;
      case SDL_RENDER_DEVICE_RESET:
        // Every texture went with the device.
        parts_->sprites->Clear();
        parts_->texts->Clear();
        parts_->canvas.reset();
        parts_->MakeDrawer();
        Invalidate();
        break;
      // Touches also arrive as mouse events; they are taken as touches only.
      case SDL_MOUSEBUTTONDOWN:
        if (engine != nullptr && event.button.button == SDL_BUTTON_LEFT &&
            event.button.which != SDL_TOUCH_MOUSEID)
          parts_->PointerDown(
              *engine, kMouse,
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          parts_->PointerMoved(
              kMouse, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (engine != nullptr && event.button.button == SDL_BUTTON_LEFT &&
            event.button.which != SDL_TOUCH_MOUSEID)
          parts_->PointerUp(*engine, kMouse);
        break;
      case SDL_MOUSEWHEEL:
        if (engine != nullptr && event.wheel.which != SDL_TOUCH_MOUSEID)
          parts_->Wheel(*engine, event.wheel);
        break;
      case SDL_FINGERDOWN:
        if (engine != nullptr)
          parts_->PointerDown(*engine, Finger(event.tfinger), parts_->FingerPoint(event.tfinger));
        break;
      case SDL_FINGERMOTION:
        parts_->PointerMoved(Finger(event.tfinger), parts_->FingerPoint(event.tfinger));
        break;
      case SDL_FINGERUP:
        if (engine != nullptr) parts_->PointerUp(*engine, Finger(event.tfinger));
        break;
      case SDL_KEYDOWN:
        if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
            event.key.repeat == 0 && parts_->escape)
          parts_->escape();
        break;
      default:
        break;
    }
  }
  return !parts_->closed;
}

// Taps at once, past the event queue and the gesture, so no press or release is involved. Null
// means the point lies outside the picture or over nothing that takes a tap.
GameObject* WindowFrontEnd::TapAt(Engine& engine, Vector2 windowPoint) {
  const std::optional<Vector2> logical = parts_->CurrentLetterbox().WindowToLogical(windowPoint);
  if (!logical) return nullptr;
  GameObject* target = FindTapTarget(engine, *logical);
  if (target != nullptr) engine.Tap(*target);
  return target;
}

void WindowFrontEnd::SetEscapeHandler(EscapeHandler handler) {
  parts_->escape = std::move(handler);
}

// Press and release fall on the same point, with no motion between them.
void WindowFrontEnd::SimulateClick(Vector2 windowPoint) {
  PushMouseButton(windowPoint, true);
  PushMouseButton(windowPoint, false);
}

void WindowFrontEnd::SimulateTouch(Vector2 windowPoint) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  SDL_Event event{};
  event.type = SDL_FINGERDOWN;
  // SDL gives touches as fractions of the window, which FingerPoint multiplies out again: 400 in a
  // window 800 wide is sent as 0.5. The lower bound of 1 avoids dividing by zero.
  event.tfinger.x = windowPoint.x / static_cast<float>(std::max(width, 1));
  event.tfinger.y = windowPoint.y / static_cast<float>(std::max(height, 1));
  event.tfinger.pressure = 1;
  SDL_PushEvent(&event);
  // The push copied the event, so it can be reused. The finger id stays the same, without which
  // PointerUp would ignore the release.
  event.type = SDL_FINGERUP;
  event.tfinger.pressure = 0;
  SDL_PushEvent(&event);
}

void WindowFrontEnd::SimulateDrag(Vector2 from, Vector2 to) {
  PushMouseButton(from, true);
  Vector2 at = from;
  for (int step = 1; step <= kSimulatedDragSteps; ++step) {
    // From 0 to 100 the moves go to 25, 50, 75 and 100: the last lands on `to`, so the release
    // adds no movement.
    const Vector2 next = from + (to - from) * (static_cast<float>(step) / kSimulatedDragSteps);
    PushMouseMotion(at, next);
    at = next;
  }
  PushMouseButton(to, false);
}

void WindowFrontEnd::SimulateWheel(Vector2 windowPoint, float notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  // The whole number is there for completeness; Wheel reads `preciseY`, so half a notch scrolls
  // half a step.
  event.wheel.y = Rounded(notches);
  event.wheel.preciseY = notches;
  event.wheel.mouseX = Rounded(windowPoint.x);
  event.wheel.mouseY = Rounded(windowPoint.y);
  SDL_PushEvent(&event);
}

// The zeroed event has a `repeat` of 0, which PollEvents requires.
void WindowFrontEnd::SimulateEscape() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLK_ESCAPE;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&event);
}

void WindowFrontEnd::SimulateHidden(bool hidden) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(parts_->window.get());
  event.window.event = hidden ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
  SDL_PushEvent(&event);
}

bool WindowFrontEnd::Draw(Engine* engine) {
  Parts& p = *parts_;
  p.pacer.SetFrameRate(engine != nullptr ? engine->presentation().frameRateCap()
                                         : Presentation::kFullFrameRate);
  if (!p.Shows()) {
    p.canvasValid = false;  // drawn whole when it shows again
    return false;
  }
  BuildFrame(engine, p.scratch);
  const Letterbox letterbox = p.CurrentLetterbox();
  if (letterbox != p.letterbox) {
    p.letterbox = letterbox;
    p.canvasValid = false;
  }
  const bool changed = p.DrawFrame(letterbox, engine != nullptr ? engine->log() : p.log);
  if (!changed && !p.presentDue) return false;
  if (!changed) p.ShowCanvas();
  p.presentDue = false;
  SDL_RenderPresent(p.renderer.get());
  ++p.framesDrawn;
  return true;
}

void WindowFrontEnd::Invalidate() {
  parts_->canvasValid = false;
}

bool WindowFrontEnd::SaveScreenshot(Engine* engine, const std::filesystem::path& file,
                                    std::string& error, bool asWindow) {
  Parts& p = *parts_;
  Log& drawLog = engine != nullptr ? engine->log() : p.log;
  int width = static_cast<int>(RectTransform::kScreenWidth);
  int height = static_cast<int>(RectTransform::kScreenHeight);
  SurfaceHandle image;
  TextureHandle target;
  SDL_Texture* source = nullptr;
  if (asWindow) {
    // The window's own picture, brought up to this frame as a Draw would
    // bring it: what the player sees. The window shows it at the next Draw.
    BuildFrame(engine, p.scratch);
    const Letterbox letterbox = p.CurrentLetterbox();
    if (letterbox != p.letterbox) {
      p.letterbox = letterbox;
      p.canvasValid = false;
    }
    if (p.DrawFrame(letterbox, drawLog)) p.presentDue = true;
    // The window's surface is the renderer's own target.
    source = p.windowKeepsPicture ? nullptr : p.canvas.get();
    width = p.canvasWidth;
    height = p.canvasHeight;
  } else {
    // Drawn into a texture of its own, not read from the window: parts of a
    // window off the screen or under another hold nothing to read.
    target.reset(SDL_CreateTexture(p.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, width, height));
    source = target.get();
  }
  image.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  const bool hasSource = source != nullptr || (asWindow && p.windowKeepsPicture);
  if (!hasSource || !image || SDL_SetRenderTarget(p.renderer.get(), source) != 0) {
    error = std::string("the screenshot cannot be drawn: ") + SDL_GetError();
    return false;
  }
  if (!asWindow) {
    DrawList list;
    BuildFrame(engine, list);
    p.drawer->Draw(list, Letterbox::Exact(), Now(), drawLog);
  }
  const int read = SDL_RenderReadPixels(p.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        image->pixels, image->pitch);
  SDL_SetRenderTarget(p.renderer.get(), nullptr);
  if (read != 0) {
    error = std::string("the screenshot cannot be read back: ") + SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(image.get(), file.c_str()) != 0) {
    error = "the screenshot cannot be written to " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

float WindowFrontEnd::BeginFrame() {
  return parts_->pacer.BeginFrame(Now());
}

void WindowFrontEnd::WaitForNextFrame() {
  const bool shows = visible();
  const double wait = parts_->pacer.WaitBeforeNext(Now(), shows);
  // Waits are rounded to whole milliseconds: 0.0164 s sleeps 16, and anything under half a
  // millisecond returns at once.
  const auto milliseconds = static_cast<Uint32>(std::lround(wait * 1000));
  if (milliseconds == 0) return;
  // A visible window sleeps through to its next frame. A hidden or minimised one wakes on any
  // event, so being restored does not have to wait; the null pointer leaves that event in the
  // queue for PollEvents.
  if (shows) {
    SDL_Delay(milliseconds);
  } else {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
  }
}

void WindowFrontEnd::OutputSize(int& width, int& height) const {
  SDL_GetRendererOutputSize(parts_->renderer.get(), &width, &height);
}

// Hidden or minimised counts as not visible; a window merely covered by another still does.
bool WindowFrontEnd::visible() const {
  const Uint32 flags = SDL_GetWindowFlags(parts_->window.get());
  return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

double WindowFrontEnd::Now() {
  using Clock = std::chrono::steady_clock;
  // Seconds on a clock that does not jump when the system time is set. Its starting point is
  // arbitrary, so only differences between two readings mean something.
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The front end's own log, which also takes the drawing's warnings while there is no engine.
Log& WindowFrontEnd::log() {
  return parts_->log;
}

WindowFrontEnd::Stats WindowFrontEnd::stats() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(parts_->renderer.get(), &info);
  return {parts_->framesDrawn, parts_->texts->builtCount(), parts_->texts->cachedCount(),
          parts_->pixelsDrawn, info.name != nullptr ? info.name : ""};
}

}  // namespace engine::sdl
