#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameModules.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace window_testing {

// The click tests' window: hidden, 405 x 720, three quarters of the logical
// screen, so that a logical point times kClickScale is a window point.
inline constexpr float kClickScale = 0.75f;

// Opens that window on the dummy audio driver, with the game's content and a
// silent log; null with `error` set when it cannot.
inline std::unique_ptr<engine::sdl::WindowFrontEnd> OpenClickWindow(std::string& error) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::sdl::WindowOptions options;
  options.contentDir = app::GameModules::DefaultContentFolder();
  options.hidden = true;
  options.width = 405;
  options.height = 720;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window =
      engine::sdl::WindowFrontEnd::Open(options, error);
  if (window) window->log().SetSink({});
  return window;
}

// The middle of `object`'s rectangle as laid out, in that window's points.
inline engine::Vector2 MiddleInClickWindow(const engine::GameObject& object) {
  const engine::Rect rect = object.GetComponent<engine::RectTransform>()->ScreenRect();
  return {(rect.x + rect.width / 2) * kClickScale, (rect.y + rect.height / 2) * kClickScale};
}

}  // namespace window_testing
