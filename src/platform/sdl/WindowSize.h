#pragma once

namespace engine::sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Of the display's usable area, at most this share of its height (and of its
// width) goes to a window that chooses its own size.
inline constexpr float kLargestShareOfDisplay = 0.9f;
// A quarter of the logical screen: smaller, and texts cannot be read.
inline constexpr WindowSize kSmallestWindow{135, 240};

// The window's size on a display whose usable area is `usableWidth` x
// `usableHeight` points: the logical screen's upright shape, as tall as
// kLargestShareOfDisplay of the height allows and never wider than that
// share of the width, and not below kSmallestWindow. The logical screen's
// own size when the area is unknown (not positive).
WindowSize WindowSizeForDisplay(int usableWidth, int usableHeight);

}  // namespace engine::sdl
