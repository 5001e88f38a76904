#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameModules.h"
#include "battle/BattleManager.h"
#include "helpers/ClickWindow.h"
#include "platform/sdl/ImageFile.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "support/TestEngine.h"

namespace {

using engine::sdl::ImagePixels;

// The game scene in the click tests' hidden window, the battle running,
// drawn by the renderer the parameter names: "" leaves the choice to the
// window (SDL's software renderer where OpenGL draws on the processor, as
// under Xvfb), "opengl" asks for OpenGL, which keeps the picture in a
// texture of its own.
class KeptPicture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (*GetParam() != '\0') setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    std::string error;
    window = window_testing::OpenClickWindow(error);
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_TRUE(window) << error;
    if (*GetParam() != '\0') {
      ASSERT_EQ(window->stats().renderer, GetParam());
    }
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
  }
  void TearDown() override {
    window.reset();
    test.Reset();
  }

  void Frame() {
    window->PollEvents(&test.engine());
    test.engine().Frame(1.0f / 60);
    window->Draw(&test.engine());
  }

  // What the window shows now, as the player sees it.
  ImagePixels Shown() {
    const auto file = test.dataDir() / "shown.png";
    std::string error;
    EXPECT_TRUE(window->SaveScreenshot(&test.engine(), file, error, true)) << error;
    auto image = engine::sdl::ReadImageFile(file, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : ImagePixels{};
  }

  testing_support::TestEngine test;
  app::GameModules modules;
  std::unique_ptr<engine::sdl::WindowFrontEnd> window;
};

// The largest difference of one colour channel between two pictures, and
// how many pixels differ at all.
struct Difference {
  int largest = 0;
  long pixels = 0;
};
Difference Compare(const ImagePixels& a, const ImagePixels& b) {
  Difference difference;
  for (std::size_t i = 0; i < a.argb.size(); ++i) {
    int largest = 0;
    for (int shift : {0, 8, 16}) {
      const int channelA = static_cast<int>((a.argb[i] >> shift) & 0xFF);
      const int channelB = static_cast<int>((b.argb[i] >> shift) & 0xFF);
      largest = std::max(largest, std::abs(channelA - channelB));
    }
    difference.largest = std::max(difference.largest, largest);
    if (largest > 0) ++difference.pixels;
  }
  return difference;
}

TEST_P(KeptPicture, FrameAfterFrameOfABattleItIsThePictureDrawnWhole) {
  // Stage 5: enemies walk in, fall, and their souls fly to the tree while
  // the header counts them.
  for (int i = 0; i < 30; ++i) Frame();
  game::BattleManager::instance->stageNumber = 5;
  game::BattleManager::instance->LoadStage();
  long long drawnBefore = 0;
  long framesBefore = 0;
  int compared = 0;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame == 40) {
      drawnBefore = window->stats().pixelsDrawn;
      framesBefore = window->stats().framesDrawn;
    }
    Frame();
    if (frame % 20 != 19) continue;
    const ImagePixels kept = Shown();
    window->Invalidate();
    const ImagePixels whole = Shown();
    ASSERT_EQ(kept.argb.size(), whole.argb.size());
    const Difference difference = Compare(kept, whole);
    EXPECT_LE(difference.largest, 1)
        << "frame " << frame << ": " << difference.pixels << " pixels differ";
    ++compared;
  }
  EXPECT_EQ(compared, 12);
  const long frames = window->stats().framesDrawn - framesBefore;
  ASSERT_GT(frames, 100) << "the battle moves every frame";
  const double share = static_cast<double>(window->stats().pixelsDrawn - drawnBefore) /
                       static_cast<double>(frames) / (405.0 * 720.0);
  // Frames drawn whole after each comparison are in the count: a tenth of
  // the window per frame is far below a whole one.
  EXPECT_LT(share, 0.4) << "a frame draws again only what moved";
}

INSTANTIATE_TEST_SUITE_P(Renderers, KeptPicture, ::testing::Values("", "opengl"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return *info.param == '\0' ? std::string("ChosenByTheWindow")
                                                      : std::string(info.param);
                         });

}  // namespace
