/*
 * Tests the SDL window front end against small scenes built by hand. The fixture opens a hidden
 * window of 405 x 720 over a temporary content folder; each test puts elements on the shared
 * canvas, then reads pixels back from a screenshot or watches the drawing statistics, tap counts
 * and scroll position. Scenes are laid out in logical units of 540 x 960, while simulated input is
 * given in window points, so positions are multiplied by 0.75 on the way in. Simulated input is
 * followed by PollEvents and, where taps or scrolling are checked, by an engine frame before the
 * result is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "helpers/SceneBuilding.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/ImageFile.h"
#include "platform/sdl/WindowFrontEnd.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::sdl::ImagePixels;
using engine::sdl::WindowFrontEnd;
using window_testing::AddCamera;
using window_testing::AddCanvas;
using window_testing::AddElement;

struct Rgb {
  int r, g, b;
};

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, and drops the top byte:
// 0xFF00FF00 gives 0, 255, 0.
Rgb ChannelsOf(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

// A 2 x 1 picture: a blue pixel on the left, a green one on the right.
void WriteTwoPixelBitmap(const std::filesystem::path& file) {
  const unsigned char header[54] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                    2,   0,   0,  0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 8, 0,
                                    0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0};
  // Two pixels of three bytes make six, and a bitmap row is padded to a multiple of four bytes,
  // hence eight.
  const unsigned char row[8] = {255, 0, 0, 0, 255, 0, 0, 0};  // BGR blue, BGR green, padding
  // Binary mode keeps the bytes from being translated as text. The stream closes when the function
  // returns, so the file is complete before the window is opened.
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(header), sizeof header);
  out.write(reinterpret_cast<const char*>(row), sizeof row);
}

// Pixels brighter than the background within `area` of a screenshot.
struct Ink {
  int count = 0;
  // The bounds start inverted so that the first bright pixel sets all four. With no ink, right and
  // bottom stay at -1 and left and top stay huge, so a check such as `bottom > 340` fails on an
  // empty area.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Widens the bounds with each pixel whose three channels add up to at least `threshold`, out of
// 765 at most. The area counts in pixels of the given picture, right and bottom edges excluded, so
// for a window-sized screenshot the caller scales logical positions by 0.75 first.
Ink InkIn(const ImagePixels& image, Rect area, int threshold = 100) {
  Ink ink;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      const Rgb c = ChannelsOf(image.At(x, y));
      if (c.r + c.g + c.b < threshold) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

class FrontEnd : public ::testing::Test {
 protected:
  // The fatal assertion matters here: when the window fails to open, the test body is not run and
  // never meets a null `window`.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound from tests
    WriteTwoPixelBitmap(content.path() / "duo.bmp");
    engine::sdl::WindowOptions options;
    options.contentDir = content.path();
    options.hidden = true;
    options.width = 405;  // three quarters of the logical screen
    options.height = 720;
    std::string error;
    window = WindowFrontEnd::Open(options, error);
    ASSERT_TRUE(window) << error;
    window->log().SetSink({});
  }

  // The logical 540 x 960 picture, or the 405 x 720 window's own.
  ImagePixels Screenshot(bool asWindow = false) {
    // Draws, saves to a file and reads the file back, so the tests judge the picture that was
    // written out. A failed read returns an empty picture, which is why several tests assert its
    // width before looking at pixels.
    window->Draw(&test.engine());
    const auto file = content.path() / "shot.png";
    std::string error;
    EXPECT_TRUE(window->SaveScreenshot(&test.engine(), file, error, asWindow)) << error;
    auto image = engine::sdl::ReadImageFile(file, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : ImagePixels{};
  }

  engine::Text& AddText(const std::string& text, Rect rect) {
    // Each label gets the name "text", so a lookup by that name is clear only in a test that adds
    // a single one. The reference is returned for the caller to change alignment, wrapping or size
    // before drawing.
    auto& label = AddElement(canvas, "text", rect).AddComponent<engine::Text>();
    label.text = text;
    label.alignment = engine::TextAlignment::TopLeft;
    return label;
  }

  // Members are destroyed in reverse order: the window goes first, then the engine, and the folder
  // last. `canvas` is built from the scene of `test`, so it has to stay declared after it.
  testing_support::TempFolder content;
  testing_support::TestEngine test;
  GameObject& canvas = AddCanvas(test.scene());
  std::unique_ptr<WindowFrontEnd> window;
};

TEST_F(FrontEnd, DrawsTheWorldAndTheInterfaceIntoTheLogicalScreen) {
  AddCamera(test.scene(), {0, 0}, 5);  // 96 units per world unit
  GameObject& duo = test.scene().CreateObject("duo");
  auto& sprite = duo.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "duo.bmp";
  // At 96 units per world unit the sprite is 192 x 96 around the centre (270, 480), so it covers x
  // from 174 to 366; the samples at x = 200 and 340 fall in its left and right halves.
  sprite.size = {2, 1};
  GameObject& lost = test.scene().CreateObject("lost");
  lost.transform.position = {0, -3, 0};
  lost.AddComponent<engine::SpriteRenderer>().sprite = "missing.png";
  AddElement(canvas, "red", {0, 0, 100, 100}).AddComponent<engine::Image>().color = {1, 0, 0, 1};
  GameObject& faded = AddElement(canvas, "faded", {400, 0, 100, 100});
  // Half of white over black is 127.5, hence the check for 128 give or take 3.
  faded.AddComponent<engine::PanelGroup>().alpha = 0.5f;
  faded.AddComponent<engine::Image>();
  auto& bar = AddElement(canvas, "bar", {0, 900, 540, 20}).AddComponent<engine::Slider>();
  bar.fill = {0, 1, 0, 1};
  bar.background = {0, 0, 1, 1};
  // Half of 540 puts the end of the fill at x = 270, between the samples at 100 and 400.
  bar.SetValue(0.5f);

  const ImagePixels image = Screenshot();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  auto at = [&](int x, int y) { return ChannelsOf(image.At(x, y)); };
  EXPECT_GT(at(50, 50).r, 250);
  EXPECT_LT(at(50, 50).g, 5);
  EXPECT_NEAR(at(450, 50).r, 128, 3) << "half a white square over black";
  EXPECT_LT(at(200, 200).r + at(200, 200).g + at(200, 200).b, 5) << "the background is black";
  EXPECT_GT(at(200, 480).b, 200) << "the sprite's blue half, left of the centre";
  EXPECT_GT(at(340, 480).g, 200) << "its green half";
  // World y points up and picture y down, so the sprite at y = -3 shows 3 x 96 = 288 pixels below
  // the centre, at 768.
  const Rgb magenta = at(270, 480 + 3 * 96);
  EXPECT_TRUE(magenta.r > 250 && magenta.g < 5 && magenta.b > 250) << "a missing sprite";
  EXPECT_GT(at(100, 910).g, 250) << "the slider's fill";
  EXPECT_GT(at(400, 910).b, 250) << "the slider's background past the value";

  // A second picture draws the missing sprite again; the log must still hold one warning for it.
  Screenshot();
  int warnings = 0;
  for (const auto& entry : test.engine().log().Entries())
    if (entry.level == engine::LogLevel::Warning &&
        entry.message.find("missing.png") != std::string::npos)
      ++warnings;
  EXPECT_EQ(warnings, 1) << "a missing sprite is reported once";
}

TEST_F(FrontEnd, DrawsTextsWithTheirColoursAlignmentAndWrapping) {
  // The four texts lie in separate bands of the screen, so each measured area holds the ink of one
  // text only. The run of spaces here leaves a gap around x = 160, the line between red and green
  // below.
  AddText("<color=red>MMMM</color>          <color=#00FF00>MMMM</color>", {20, 20, 500, 60});
  auto& right = AddText("MMMM", {20, 300, 500, 60});
  right.alignment = engine::TextAlignment::BottomRight;
  const std::string longText = "many words that will not fit on one line of this width";
  AddText(longText, {20, 500, 200, 400});
  AddText(longText, {20, 100, 200, 100}).wrap = false;

  const ImagePixels image = Screenshot();
  const Ink redHalf = InkIn(image, {20, 20, 140, 60});
  const Ink greenHalf = InkIn(image, {160, 20, 200, 60});
  ASSERT_GT(redHalf.count, 50);
  ASSERT_GT(greenHalf.count, 50);
  int reddish = 0;
  int greenish = 0;
  for (int y = 20; y < 80; ++y) {
    for (int x = 20; x < 360; ++x) {
      const Rgb c = ChannelsOf(image.At(x, y));
      // A red pixel on the left adds 1, while one on the wrong side takes off 1000, so a few
      // strays sink the total. The limits on the channels pass over dim and mixed pixels at the
      // glyphs' edges.
      if (c.r > 150 && c.g < 60) reddish += x < 160 ? 1 : -1000;
      if (c.g > 150 && c.r < 60) greenish += x >= 160 ? 1 : -1000;
    }
  }
  EXPECT_GT(reddish, 20) << "red glyphs, and only on the left";
  EXPECT_GT(greenish, 20) << "green glyphs, and only on the right";

  // The rectangle ends at x = 520 and y = 360; the area reaches past it on each side, so ink that
  // spilled out would be measured too.
  const Ink aligned = InkIn(image, {0, 280, 540, 100});
  EXPECT_GT(aligned.left, 300) << "bottom right: pressed to the right edge";
  EXPECT_LE(aligned.right, 520);
  EXPECT_GT(aligned.bottom, 340);

  // The rectangle ends at x = 20 + 200 = 220, and two pixels are allowed beyond it. Without ink
  // the height would be negative and the next check would fail.
  const Ink wrapped = InkIn(image, {0, 480, 540, 480});
  EXPECT_LE(wrapped.right, 222) << "wrapped within the width";
  EXPECT_GT(wrapped.bottom - wrapped.top, 4 * 28) << "onto several lines";
  const Ink unwrapped = InkIn(image, {0, 100, 540, 100});
  EXPECT_GT(unwrapped.right, 400) << "a text that does not wrap runs past its rectangle";
  EXPECT_LT(unwrapped.bottom - unwrapped.top, 40);
}

TEST_F(FrontEnd, ABestFitTextShrinksIntoItsBoxInTheWindowAndAPlainOneSpills) {
  // Two price boxes of a small button, 60 x 30 units: the window draws
  // them at three quarters, where glyphs round the most.
  for (const bool fits : {true, false}) {
    // The two boxes differ only in `bestFit` and in height on the screen. In window pixels both
    // run from x = 75 to 120; the first spans y 75 to 97.5 and the second 225 to 247.5, so the
    // areas measured below keep them apart.
    engine::Text& price = AddText("1000.00a", {100, fits ? 100.0f : 300.0f, 60, 30});
    price.fontSize = 20;
    price.alignment = engine::TextAlignment::Center;
    price.wrap = false;
    price.bestFit = fits;
    price.minFontSize = 6;
  }
  const ImagePixels image = Screenshot(true);
  ASSERT_EQ(image.width, 405);
  const Ink fitted = InkIn(image, {0, 60, 405, 100});
  const Ink spilled = InkIn(image, {0, 210, 405, 100});
  ASSERT_GT(fitted.count, 20);
  EXPECT_GE(fitted.left, 75) << "inside the box's 75 to 120";
  EXPECT_LE(fitted.right, 120);
  EXPECT_GE(fitted.top, 75);
  EXPECT_LE(fitted.bottom, 98);
  // The box is 45 pixels wide, so the text must fill more than two thirds of it; shrinking
  // straight to the smallest size could otherwise pass unnoticed.
  EXPECT_GT(fitted.right - fitted.left, 30) << "shrunk no more than it had to";
  EXPECT_TRUE(spilled.left < 75 && spilled.right > 120) << "the same price without best fit";
}

TEST_F(FrontEnd, DrawsOnlyWhenThePictureChangesAndReusesTextTextures) {
  AddText("Souls: 10", {20, 20, 500, 60});
  auto& bar = AddElement(canvas, "bar", {0, 900, 540, 20}).AddComponent<engine::Slider>();
  EXPECT_TRUE(window->Draw(&test.engine()));
  EXPECT_FALSE(window->Draw(&test.engine()));
  EXPECT_FALSE(window->Draw(&test.engine()));
  EXPECT_EQ(window->stats().framesDrawn, 1);

  const long long whole = window->stats().pixelsDrawn;
  EXPECT_GE(whole, 405 * 720) << "the first frame draws the whole window";
  // Each step sets a new value, so each Draw has a change to show.
  for (int i = 1; i <= 5; ++i) {
    bar.SetValue(i / 10.0f);
    EXPECT_TRUE(window->Draw(&test.engine()));
  }
  EXPECT_EQ(window->stats().framesDrawn, 6);
  // The limit is 72,900 pixels over five frames, 14,580 each. The bar's strip in the window is 405
  // x 15 = 6,075 pixels, which leaves room for a margin around it but not for a full redraw of
  // 291,600.
  EXPECT_LT(window->stats().pixelsDrawn - whole, 5 * 405 * 720 / 20)
      << "a moving bar draws its own strip again, not the window";
  EXPECT_EQ(window->stats().textsBuilt, 1u) << "the unchanged text is drawn once";

  // Invalidate forces a frame though nothing changed. The total of two built texts at the end
  // shows that this frame reused the texture and only the new wording needed another.
  window->Invalidate();
  EXPECT_TRUE(window->Draw(&test.engine()));
  canvas.FindChild("text")->GetComponent<engine::Text>()->text = "Souls: 11";
  EXPECT_TRUE(window->Draw(&test.engine()));
  EXPECT_EQ(window->stats().textsBuilt, 2u);
}

TEST_F(FrontEnd, AWindowTheSystemHidDrawsNothingWhileTheGamePlaysOn) {
  auto& bar = AddElement(canvas, "bar", {0, 900, 540, 20}).AddComponent<engine::Slider>();
  EXPECT_TRUE(window->Draw(&test.engine()));
  window->SimulateHidden(true);
  EXPECT_TRUE(window->PollEvents(&test.engine()));
  const double before = test.engine().time().time();
  for (int i = 1; i <= 5; ++i) {
    // The bar moves on each pass, so a Draw that returns false here does so because the window is
    // hidden, not because the picture stayed the same.
    bar.SetValue(i / 10.0f);
    test.engine().Frame(0.1f);
    EXPECT_FALSE(window->Draw(&test.engine()));
  }
  EXPECT_NEAR(test.engine().time().time() - before, 0.5, 1e-6) << "the game's time goes on";
  EXPECT_EQ(window->stats().framesDrawn, 1);
  window->SimulateHidden(false);
  EXPECT_TRUE(window->PollEvents(&test.engine()));
  const long long drawn = window->stats().pixelsDrawn;
  EXPECT_TRUE(window->Draw(&test.engine()));
  // Only the bar changed in the meantime, yet the count must grow by at least the whole window's
  // 291,600 pixels.
  EXPECT_GE(window->stats().pixelsDrawn - drawn, 405 * 720) << "shown again: drawn whole";
}

TEST_F(FrontEnd, ClicksAndTouchesTapTheElementUnderThemAndEscapeCallsItsHandler) {
  // The hidden window is 405 x 720 points: three quarters of the logical screen.
  GameObject& button = AddElement(canvas, "button", {100, 100, 100, 100});
  int taps = 0;
  button.AddComponent<engine::Button>().AddListener([&] { ++taps; });
  window->Draw(&test.engine());

  // The button covers 100 to 200 both ways: the click at (150, 150) and the touch at (110, 190)
  // hit it, the click at (300, 150) misses. A touch that was also counted as a mouse click would
  // bring the total to three.
  window->SimulateClick({150 * 0.75f, 150 * 0.75f});
  window->SimulateTouch({110 * 0.75f, 190 * 0.75f});
  window->SimulateClick({300 * 0.75f, 150 * 0.75f});
  EXPECT_TRUE(window->PollEvents(&test.engine()));
  test.engine().Frame(0.016f);
  EXPECT_EQ(taps, 2);

  window->SimulateEscape();
  EXPECT_TRUE(window->PollEvents(&test.engine())) << "no handler: Escape does nothing";
  int escapes = 0;
  window->SetEscapeHandler([&] { ++escapes; });
  window->SimulateEscape();
  window->PollEvents(&test.engine());
  EXPECT_EQ(escapes, 1);
}

TEST_F(FrontEnd, ADisabledButtonIsDrawnGreyAndAClickOnItReachesNothing) {
  // An orange button over another that covers the screen; both count their taps.
  GameObject& behind = AddElement(canvas, "behind", {0, 0, 540, 960});
  int behindTaps = 0;
  behind.AddComponent<engine::Button>().AddListener([&] { ++behindTaps; });
  GameObject& button = AddElement(canvas, "button", {100, 100, 200, 100});
  button.AddComponent<engine::Image>().color = Color::FromBytes(255, 127, 80);
  auto& control = button.AddComponent<engine::Button>();
  int taps = 0;
  control.AddListener([&] { ++taps; });
  auto& label = AddText("Level", {100, 100, 200, 100});
  label.color = Color::FromBytes(255, 127, 80);

  const Rgb active = ChannelsOf(Screenshot().At(120, 120));
  // The button's own red and blue differ by 255 - 80 = 175; grey brings the two close together.
  EXPECT_GT(active.r - active.b, 100) << "orange while it can act";
  control.interactable = false;
  const Rgb disabled = ChannelsOf(Screenshot().At(120, 120));
  EXPECT_LT(std::abs(disabled.r - disabled.b), 8) << "grey once it cannot";
  EXPECT_LT(disabled.r, active.r);

  // Both clicks lie within `behind`, the first also within the disabled button. Two taps on
  // `behind` would mean that the first had passed through.
  window->SimulateClick({150 * 0.75f, 150 * 0.75f});
  window->SimulateClick({400 * 0.75f, 400 * 0.75f});
  EXPECT_TRUE(window->PollEvents(&test.engine()));
  test.engine().Frame(0.016f);
  EXPECT_EQ(taps, 0) << "the disabled button ignores the click";
  EXPECT_EQ(behindTaps, 1) << "and keeps it from what lies behind; elsewhere taps go on";
}

TEST_F(FrontEnd, AWheelOrADragOverAViewScrollsItAndADragTapsNothing) {
  // A view 100 high at y = 400 over three rows of 100, each counting its taps.
  GameObject& viewObject = AddElement(canvas, "view", {0, 400, 540, 100});
  auto& view = viewObject.AddComponent<engine::ScrollView>();
  view.content = &AddElement(viewObject, "content", {0, 0, 540, 300});
  std::vector<int> taps(3, 0);
  for (int i = 0; i < 3; ++i) {
    GameObject& row = AddElement(*view.content, "row", {0, 100.0f * i, 540, 100});
    row.AddComponent<engine::Image>();
    // `i` is captured by value because it changes with the loop; `taps` is shared by reference so
    // the test can read the counts.
    row.AddComponent<engine::Button>().AddListener([&taps, i] { ++taps[i]; });
  }
  auto inWindow = [](float x, float y) { return engine::Vector2{x * 0.75f, y * 0.75f}; };
  auto poll = [&] {
    EXPECT_TRUE(window->PollEvents(&test.engine()));
    test.engine().Frame(0.016f);
  };
  window->Draw(&test.engine());

  // The content is 300 high in a view of 100, so 200 can scroll. The position starts at 1, the
  // top, and 60 / 200 = 0.3 takes it to 0.7.
  window->SimulateWheel(inWindow(10, 450), -1);
  poll();
  EXPECT_NEAR(view.verticalPosition, 0.7f, 1e-5f) << "one notch down scrolls 60 of 200";
  EXPECT_TRUE(window->Draw(&test.engine())) << "the scrolled picture is drawn";
  window->SimulateWheel(inWindow(10, 350), -1);
  poll();
  EXPECT_NEAR(view.verticalPosition, 0.7f, 1e-5f) << "a wheel outside the view";

  // The pointer moves up by 100, half of the 200, so 0.7 becomes 0.2. The drag starts on a row's
  // button and ends above the view, and the whole distance still counts.
  window->SimulateDrag(inWindow(10, 480), inWindow(10, 380));
  poll();
  EXPECT_NEAR(view.verticalPosition, 0.2f, 1e-5f) << "the content followed the pointer up";
  EXPECT_EQ(taps, (std::vector<int>{0, 0, 0})) << "a drag is not a tap";

  // Position 0.2 means an offset of 0.8 x 200 = 160. The click is 20 below the view's top, so at
  // 180 in the content, in the second row; the touch is 70 below it, at 230, in the third.
  window->SimulateClick(inWindow(10, 420));
  window->SimulateTouch(inWindow(10, 470));
  poll();
  // Scrolled by 160, the view shows content from 160 to 260.
  EXPECT_EQ(taps, (std::vector<int>{0, 1, 1}));
}

}  // namespace
