#include <gtest/gtest.h>

#include "platform/sdl/WindowSize.h"

namespace {

using engine::sdl::WindowSize;
using engine::sdl::WindowSizeForDisplay;

TEST(WindowSizeForDisplay, TakesNineTenthsOfTheHeightInTheUprightShape) {
  struct Case {
    int width, height;
    WindowSize size;
  };
  const Case cases[] = {
      {1280, 1200, {608, 1080}},  // the screens the window used to open small on
      {1920, 1080, {547, 972}},   {1280, 1024, {518, 921}},
      {3840, 2160, {1094, 1944}}, {500, 1600, {450, 800}},  // a narrow display: its width decides
      {100, 100, {135, 240}},  // never below a quarter of the logical screen
      {0, 0, {540, 960}},      // unknown: the logical screen
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowSizeForDisplay(c.width, c.height), c.size) << c.width << " x " << c.height;
}

}  // namespace
