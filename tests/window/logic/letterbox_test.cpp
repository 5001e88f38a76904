/*
 * Checks how the 540 x 960 logical screen is fitted into a window of another shape, and how points
 * in the window are mapped back to it.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;
using engine::sdl::Letterbox;

TEST(Letterbox, FitsTheLogicalScreenAndBarsTheRest) {
  struct Case {
    int width;
    int height;
    float scale;
    Rect viewport;
  };
  // The scale is the smaller of width / 540 and height / 960. At 1000 x 960 that is 1, and the 460
  // left over make two bars of 230.
  const std::vector<Case> cases = {
      {405, 720, 0.75f, {0, 0, 405, 720}},
      {1000, 960, 1, {230, 0, 540, 960}},  // wide: bars left and right
      {540, 1200, 1, {0, 120, 540, 960}},  // tall: bars above and below
  };
  for (const Case& c : cases) {
    const Letterbox box(c.width, c.height, c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(box.viewport(), c.viewport) << c.width << "x" << c.height;
  }
  EXPECT_EQ(Letterbox(1000, 960, 1000, 960).ToOutput({10, 20, 30, 40}), (Rect{240, 20, 30, 40}));
}

TEST(Letterbox, MapsWindowPointsToTheLogicalScreen) {
  const Letterbox wide(1000, 960, 1000, 960);
  EXPECT_EQ(wide.WindowToLogical({230, 0}), (Vector2{0, 0}));
  // The left bar comes off first: 500 - 230 = 270.
  EXPECT_EQ(wide.WindowToLogical({500, 480}), (Vector2{270, 480}));
  EXPECT_FALSE(wide.WindowToLogical({100, 480})) << "in the left bar";
  EXPECT_FALSE(wide.WindowToLogical({800, 480})) << "in the right bar";

  // A high-density screen: 2 pixels a point.
  const Letterbox dense(810, 1440, 405, 720);
  EXPECT_FLOAT_EQ(dense.scale(), 1.5f);
  // 202.5 points are 405 pixels, and 405 / 1.5 = 270.
  EXPECT_EQ(dense.WindowToLogical({202.5f, 360}), (Vector2{270, 480}));
  EXPECT_EQ(dense.WindowToLogical({405, 720}), (Vector2{540, 960}));
}

}  // namespace
