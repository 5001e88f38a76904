/*
 * Drives one pointer through press, moves and release, and checks when that becomes a tap and when
 * a scroll. Away from scroll views Press answers with the target at once. Over a view it answers
 * null and holds the gesture; MoveTo may then turn it into a drag, and Release gives the pressed
 * object only if no drag began. A pressed row or view may be destroyed in between, and the release
 * must then give null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "helpers/SceneBuilding.h"
#include "platform/Button.h"
#include "platform/ScrollView.h"
#include "platform/sdl/PointerGesture.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::sdl::PointerGesture;
using window_testing::AddCanvas;
using window_testing::AddElement;

// A button above a view 100 high at y = 400 whose content, 300 high, holds
// three rows of 100: the view can scroll by 200.
class Gesture : public ::testing::Test {
 protected:
  Gesture() : canvas(AddCanvas(test.scene())) {
    outside = &AddElement(canvas, "outside", {0, 0, 540, 100});
    outside->AddComponent<engine::Button>();
    GameObject& viewObject = AddElement(canvas, "view", {0, 400, 540, 100});
    view = &viewObject.AddComponent<engine::ScrollView>();
    view->content = &AddElement(viewObject, "content", {0, 0, 540, 300});
    // On screen the rows start at y = 400, 500 and 600, so at the top position only row0 lies
    // inside the view.
    for (int i = 0; i < 3; ++i)
      AddElement(*view->content, "row" + std::to_string(i), {0, 100.0f * i, 540, 100})
          .AddComponent<engine::Button>();
  }

  GameObject* Row(int i) { return view->content->FindChild("row" + std::to_string(i)); }

  testing_support::TestEngine test;
  GameObject& canvas;
  GameObject* outside;
  engine::ScrollView* view;
  PointerGesture gesture;
};

TEST_F(Gesture, APressOutsideEveryViewTapsAtOnce) {
  EXPECT_EQ(gesture.Press(test.engine(), {10, 50}), outside);
  EXPECT_FALSE(gesture.held());
  // The press has already given its tap, so neither a move into the view nor the release may give
  // a second one.
  gesture.MoveTo({10, 450});
  EXPECT_EQ(gesture.Release(), nullptr);
  EXPECT_EQ(gesture.Press(test.engine(), {10, 300}), nullptr) << "nothing there";
}

TEST_F(Gesture, APressInAViewTapsOnReleaseUnlessItMovedPastTheThreshold) {
  struct Case {
    const char* what;
    std::vector<Vector2> moves;  // from a press at (10, 450)
    bool taps;
    float position;
  };
  // Position 1 is the top and 0 the bottom. Going from 450 up to 350 is 100 of the 200 units, so 1
  // falls to 0.5. A move of 8 units still taps, one of 10 does not, and coming back does not
  // restore the tap.
  const std::vector<Case> cases = {
      {"still", {}, true, 1},
      {"a tremble", {{13, 446}, {10, 452}}, true, 1},
      {"exactly the threshold", {{10, 442}}, true, 1},
      {"up by 100", {{10, 440}, {10, 400}, {10, 350}}, false, 0.5f},
      {"sideways", {{40, 450}}, false, 1},
      {"down past the top", {{10, 470}, {10, 600}}, false, 1},
      {"away and back", {{10, 420}, {10, 450}}, false, 1},
      {"up off the screen", {{10, 100}, {10, -300}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one view and one gesture, so each starts again from the top.
    view->verticalPosition = 1;
    EXPECT_EQ(gesture.Press(test.engine(), {10, 450}), nullptr) << "the tap waits";
    EXPECT_TRUE(gesture.held());
    for (Vector2 point : c.moves) gesture.MoveTo(point);
    EXPECT_NEAR(view->verticalPosition, c.position, 1e-5f);
    EXPECT_EQ(gesture.Release(), c.taps ? Row(0) : nullptr);
    EXPECT_FALSE(gesture.held());
  }
}

TEST_F(Gesture, TheReleaseTapsWhatWasPressedOnlyWhileItIsThere) {
  // Half of 200 moves the content up by 100, which puts row1 at 400 to 500, under the press.
  view->verticalPosition = 0.5f;
  gesture.Press(test.engine(), {10, 450});
  EXPECT_EQ(gesture.Release(), Row(1)) << "the row scrolled under the press";

  gesture.Press(test.engine(), {10, 450});
  test.engine().Destroy(*Row(1));
  test.engine().Frame(0.016f);
  EXPECT_EQ(gesture.Release(), nullptr);

  gesture.Press(test.engine(), {10, 420});
  // Both calls reach through view, so they come before the frame; the test does not use the
  // pointer afterwards. The move below covers 120 units, enough for a drag had the view remained.
  test.engine().Destroy(*view->content);
  test.engine().Destroy(view->gameObject());
  test.engine().Frame(0.016f);
  gesture.MoveTo({10, 300});
  EXPECT_EQ(gesture.Release(), nullptr) << "a drag of a removed view scrolls nothing";
}

}  // namespace
