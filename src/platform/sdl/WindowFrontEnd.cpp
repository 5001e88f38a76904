#include "platform/sdl/WindowFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/Engine.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/DrawListBuilder.h"
#include "platform/sdl/DrawListDiffer.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TapRouter.h"
#include "platform/sdl/TextRenderer.h"

namespace engine::sdl {
namespace {

constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Of the display's usable height, at most this much goes to the window.
constexpr float kLargestShareOfDisplay = 0.9f;
// A quarter of the logical screen: smaller, and texts cannot be read.
constexpr int kSmallestWidth = 135;
constexpr int kSmallestHeight = 240;

// SDL's video and image loading for the life of the front end.
struct VideoSystem {
  bool started = false;
  ~VideoSystem() {
    if (!started) return;
    IMG_Quit();
    SDL_QuitSubSystem(kVideo);
  }
};

// The requested size, shrunk (shape kept) to fit the display's usable area.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  const float largest = static_cast<float>(usable.h) * kLargestShareOfDisplay;
  if (static_cast<float>(height) <= largest) return;
  const float shrink = largest / static_cast<float>(height);
  width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
  height = std::max(1, static_cast<int>(largest));
}

// What `engine` shows; nothing when there is no engine.
void BuildFrame(const Engine* engine, DrawList& list) {
  if (engine != nullptr) {
    BuildDrawList(*engine, list);
  } else {
    list.clear();
  }
}

void PushMouseDown(Vector2 point, Uint8 button) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(std::lround(point.x));
  event.button.y = static_cast<Sint32>(std::lround(point.y));
  SDL_PushEvent(&event);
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
  DrawListDiffer differ;
  DrawList scratch;
  std::optional<Letterbox> letterbox;
  FramePacer pacer{WindowFrontEnd::Now()};
  EscapeHandler escape;
  bool closed = false;
  long framesDrawn = 0;

  Letterbox CurrentLetterbox() const {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
    return Letterbox(outputWidth, outputHeight, windowWidth, windowHeight);
  }

  void MakeDrawer() {
    drawer = std::make_unique<DrawListRenderer>(renderer.get(), *sprites, *texts);
  }
};

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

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
    error =
        "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
        "run it on a desktop, or under xvfb-run";
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  int width = options.width;
  int height = options.height;
  FitToDisplay(width, height);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!parts->window) {
    error = std::string("no window can be opened: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWidth, kSmallestHeight);
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.vsync ? "1" : "0");
  parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                               (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (!parts->renderer) {
    parts->log.Warning(std::string("no accelerated drawing (") + SDL_GetError() +
                       "); drawing in software");
    parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1,
                                             SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!parts->renderer) {
    error = std::string("the window cannot be drawn in: ") + SDL_GetError();
    return nullptr;
  }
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
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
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
        parts_->MakeDrawer();
        Invalidate();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse clicks; they are taken as touches only.
        if (engine != nullptr && event.button.button == SDL_BUTTON_LEFT &&
            event.button.which != SDL_TOUCH_MOUSEID)
          TapAt(*engine, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      case SDL_FINGERDOWN:
        if (engine != nullptr) {
          int width = 0;
          int height = 0;
          SDL_GetWindowSize(parts_->window.get(), &width, &height);
          TapAt(*engine, {event.tfinger.x * static_cast<float>(width),
                          event.tfinger.y * static_cast<float>(height)});
        }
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

void WindowFrontEnd::SimulateClick(Vector2 windowPoint) {
  PushMouseDown(windowPoint, SDL_BUTTON_LEFT);
}

void WindowFrontEnd::SimulateTouch(Vector2 windowPoint) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  SDL_Event event{};
  event.type = SDL_FINGERDOWN;
  event.tfinger.x = windowPoint.x / static_cast<float>(std::max(width, 1));
  event.tfinger.y = windowPoint.y / static_cast<float>(std::max(height, 1));
  event.tfinger.pressure = 1;
  SDL_PushEvent(&event);
}

void WindowFrontEnd::SimulateEscape() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = SDLK_ESCAPE;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&event);
}

bool WindowFrontEnd::Draw(Engine* engine) {
  Parts& p = *parts_;
  if ((SDL_GetWindowFlags(p.window.get()) & SDL_WINDOW_MINIMIZED) != 0) {
    p.differ.Invalidate();  // drawn when restored
    return false;
  }
  BuildFrame(engine, p.scratch);
  const Letterbox letterbox = p.CurrentLetterbox();
  if (letterbox != p.letterbox) {
    p.letterbox = letterbox;
    p.differ.Invalidate();
  }
  if (!p.differ.NeedsDrawing(p.scratch)) return false;
  p.drawer->Draw(p.differ.drawn(), letterbox, Now(), engine != nullptr ? engine->log() : p.log);
  SDL_RenderPresent(p.renderer.get());
  ++p.framesDrawn;
  return true;
}

void WindowFrontEnd::Invalidate() {
  parts_->differ.Invalidate();
}

bool WindowFrontEnd::SaveScreenshot(Engine* engine, const std::filesystem::path& file,
                                    std::string& error) {
  Parts& p = *parts_;
  DrawList list;
  BuildFrame(engine, list);
  const int width = static_cast<int>(RectTransform::kScreenWidth);
  const int height = static_cast<int>(RectTransform::kScreenHeight);
  TextureHandle target(SDL_CreateTexture(p.renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
  SurfaceHandle image(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target || !image || SDL_SetRenderTarget(p.renderer.get(), target.get()) != 0) {
    error = std::string("the screenshot cannot be drawn: ") + SDL_GetError();
    return false;
  }
  p.drawer->Draw(list, Letterbox::Exact(), Now(), engine != nullptr ? engine->log() : p.log);
  const int read = SDL_RenderReadPixels(p.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        image->pixels, image->pitch);
  SDL_SetRenderTarget(p.renderer.get(), nullptr);
  // Drawing elsewhere may have upset what the window's buffer holds.
  Invalidate();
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
  const auto milliseconds = static_cast<Uint32>(std::lround(wait * 1000));
  if (milliseconds == 0) return;
  if (shows) {
    SDL_Delay(milliseconds);
  } else {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
  }
}

bool WindowFrontEnd::visible() const {
  const Uint32 flags = SDL_GetWindowFlags(parts_->window.get());
  return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

double WindowFrontEnd::Now() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

Log& WindowFrontEnd::log() {
  return parts_->log;
}

WindowFrontEnd::Stats WindowFrontEnd::stats() const {
  return {parts_->framesDrawn, parts_->texts->builtCount(), parts_->texts->cachedCount()};
}

}  // namespace engine::sdl
