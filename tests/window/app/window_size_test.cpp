#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/ImageFile.h"
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

namespace {

using engine::sdl::ImagePixels;
using testing_support::ChildProcess;

// The common grid the pictures are compared on: every window size tested
// divides into it evenly.
constexpr int kGridWidth = 135;
constexpr int kGridHeight = 240;

// A picture averaged down to the grid, one brightness (0 to 255) a cell.
std::vector<float> OnGrid(const ImagePixels& image) {
  const int cellWidth = image.width / kGridWidth;
  const int cellHeight = image.height / kGridHeight;
  std::vector<float> grid(kGridWidth * kGridHeight, 0);
  for (int y = 0; y < kGridHeight * cellHeight; ++y) {
    for (int x = 0; x < kGridWidth * cellWidth; ++x) {
      const std::uint32_t argb = image.At(x, y);
      const float brightness =
          static_cast<float>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3;
      grid[static_cast<std::size_t>((y / cellHeight) * kGridWidth + x / cellWidth)] += brightness;
    }
  }
  for (float& cell : grid) cell /= static_cast<float>(cellWidth * cellHeight);
  return grid;
}

// The mean difference of two grids over the rows from `top` to `bottom`
// (grid rows), in brightness steps.
float MeanDifference(const std::vector<float>& a, const std::vector<float>& b, int top,
                     int bottom) {
  float sum = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < kGridWidth; ++x) {
      const auto i = static_cast<std::size_t>(y * kGridWidth + x);
      sum += std::abs(a[i] - b[i]);
    }
  return sum / static_cast<float>((bottom - top) * kGridWidth);
}

class WindowSize : public ::testing::Test {
 protected:
  // The title screen, once its overlays have faded, as a window of `size` shows it.
  // The fade runs on game time: the script plays it through before the
  // picture is taken, however slowly the machine draws.
  ImagePixels TitleIn(const std::string& size) {
    const auto file = folder.path() / ("title_" + size + ".png");
    const auto script = folder.path() / "faded.script";
    std::ofstream(script) << "run 3.5\n";
    ChildProcess game(folder.path(),
                      {"--script", script.string(), "--screenshot", file.string(), "--window", size,
                       "--data-dir", (folder.path() / "data").string()},
                      {"SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(game.Wait(), 0) << game.err();
    std::string error;
    const auto image = engine::sdl::ReadImageFile(file, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : ImagePixels{};
  }

  testing_support::TempFolder folder;
};

TEST_F(WindowSize, TheTitleShowsTheSamePictureInEveryWindowSize) {
  const ImagePixels small = TitleIn("405x720");
  const ImagePixels logical = TitleIn("540x960");
  const ImagePixels large = TitleIn("1080x1920");
  ASSERT_EQ(small.width, 405);
  ASSERT_EQ(small.height, 720);
  ASSERT_EQ(logical.width, 540);
  ASSERT_EQ(large.width, 1080);
  ASSERT_EQ(large.height, 1920);

  const std::vector<float> reference = OnGrid(logical);
  // The title and the subtitle under it: logical y 80 to 240. Glyphs drawn
  // at another size differ by a few steps on average; a title that breaks
  // onto a second line moves up and puts a letter over the subtitle, some
  // fifty steps.
  constexpr int kTitleTop = 20;
  constexpr int kTitleBottom = 60;
  for (const ImagePixels* other : {&small, &large}) {
    const std::vector<float> grid = OnGrid(*other);
    EXPECT_LT(MeanDifference(reference, grid, kTitleTop, kTitleBottom), 15.0f)
        << "the title at " << other->width << " x " << other->height;
    EXPECT_LT(MeanDifference(reference, grid, 0, kGridHeight), 3.0f)
        << "the whole screen at " << other->width << " x " << other->height;
  }
}

TEST_F(WindowSize, AWindowOfAnotherShapeShowsTheScreenBetweenBars) {
  const ImagePixels wide = TitleIn("800x960");
  ASSERT_EQ(wide.width, 800);
  ASSERT_EQ(wide.height, 960);
  // 540 wide in the middle: bars of 130 on either side.
  auto brightness = [&](int x, int y) {
    const std::uint32_t argb = wide.At(x, y);
    return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF);
  };
  int barInk = 0;
  int screenInk = 0;
  for (int y = 0; y < 960; y += 4) {
    for (int x = 0; x < 120; x += 2) barInk += brightness(x, y) + brightness(799 - x, y);
    for (int x = 140; x < 660; x += 2) screenInk += brightness(x, y) > 60 ? 1 : 0;
  }
  EXPECT_EQ(barInk, 0) << "the bars are black";
  EXPECT_GT(screenInk, 500) << "the title shows between them";
}

}  // namespace
