/*
 * Checks how a scroll view turns its vertical position, 1 at the top and 0 at the bottom, into a
 * shift of its content. One test calls the offset formula directly; the others build a canvas with
 * a view, its content, a row and a label, then scroll and read screen rectangles. The tests run no
 * frames in between, so a new position has to show in the next rectangle that is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::ScrollView;

TEST(ScrollViewOffset, MovesTallerContentUpByTheHiddenPartBelowThePosition) {
  struct Case {
    float content;
    float view;
    float position;
    bool vertical;
    float offset;
  };
  // The offset is (1 - position) times the hidden height: at 0.25, 0.75 x (500 - 200) = 225.
  // Positions of -1 and 3 count as 0 and 1, and content no taller than the view does not move.
  const std::vector<Case> cases = {
      {500, 200, 1, true, 0},       {500, 200, 0, true, 300}, {500, 200, 0.5f, true, 150},
      {500, 200, 0.25f, true, 225}, {150, 200, 0, true, 0},   {200, 200, 0, true, 0},
      {500, 200, -1, true, 300},    {500, 200, 3, true, 0},   {500, 200, 0, false, 0},
  };
  ScrollView view;
  for (const Case& c : cases) {
    view.verticalPosition = c.position;
    view.vertical = c.vertical;
    EXPECT_FLOAT_EQ(view.VerticalOffset(c.content, c.view), c.offset)
        << c.content << " in " << c.view << " at " << c.position << (c.vertical ? "" : " fixed");
  }
}

// A view 200 high at y = 400 over content 500 high anchored to its top and
// stretched across it, as a panel would lay it out; a row sits at y = 450
// in the content, below what the view shows at first.
class ScrolledContent : public ::testing::Test {
 protected:
  ScrolledContent() {
    GameObject& canvas = test.scene().CreateObject("canvas");
    auto& screen = canvas.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the canvas fill the screen, so positions
    // inside it are screen positions.
    screen.anchorMin = {0, 0};
    screen.anchorMax = {1, 1};
    screen.sizeDelta = {0, 0};
    viewObject = &Place(canvas, "view", {20, 400, 500, 200});
    view = &viewObject->AddComponent<ScrollView>();
    content = &viewObject->CreateChild("content");
    auto& rect = content->AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    // Stretches the width only: the content takes the view's 500, and its height is sizeDelta.y
    // alone, which SetContentHeight relies on.
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 500};
    view->content = content;
    row = &Place(*content, "row", {10, 450, 100, 40});
    label = &Place(*row, "label", {5, 5, 50, 20});
  }

  static GameObject& Place(GameObject& parent, const std::string& name, Rect rect) {
    GameObject& object = parent.CreateChild(name);
    auto& transform = object.AddComponent<RectTransform>();
    // With anchors and pivot in the parent's top left corner, `rect` is simply the offset from
    // that corner and the size.
    transform.anchorMin = transform.anchorMax = transform.pivot = {0, 0};
    transform.anchoredPosition = {rect.x, rect.y};
    transform.sizeDelta = {rect.width, rect.height};
    return object;
  }
  static Rect ScreenRectOf(const GameObject& object) {
    return object.GetComponent<RectTransform>()->ScreenRect();
  }
  void SetContentHeight(float height) {
    content->GetComponent<RectTransform>()->sizeDelta.y = height;
  }

  testing_support::TestEngine test;
  GameObject* viewObject;
  ScrollView* view;
  GameObject* content;
  GameObject* row;
  GameObject* label;
};

TEST_F(ScrolledContent, ScrollByMovesThePositionByItsShareOfTheRangeAndStopsAtTheEnds) {
  EXPECT_FLOAT_EQ(view->ScrollRange(), 300);
  struct Step {
    float by;
    float position;
  };
  // The steps build on each other. Of a range of 300, 150 is half, so 1 becomes 0.5; 60 is a
  // fifth, which leaves 0.3; 1000 stops at 0; -30 goes back up by 0.1.
  const std::vector<Step> steps = {{150, 0.5f}, {60, 0.3f}, {1000, 0}, {-30, 0.1f}, {-1000, 1}};
  for (const Step& step : steps) {
    view->ScrollBy(step.by);
    EXPECT_FLOAT_EQ(view->verticalPosition, step.position) << "after " << step.by;
  }
}

TEST_F(ScrolledContent, ContentThatCannotScrollStaysPut) {
  SetContentHeight(150);
  view->ScrollBy(100);
  EXPECT_FLOAT_EQ(view->verticalPosition, 1) << "shorter than the view";
  SetContentHeight(500);

  // Tall enough to scroll at 900, so only its place outside the view can be what holds it still.
  GameObject& elsewhere = Place(test.scene().CreateObject("other"), "elsewhere", {0, 0, 10, 900});
  view->content = &elsewhere;
  view->ScrollBy(100);
  EXPECT_FLOAT_EQ(view->verticalPosition, 1) << "content outside the view";
  view->content = content;

  // The plus signs turn both lambdas into plain function pointers; without them the list would
  // hold two different types and not compile.
  for (auto turnOff :
       {+[](ScrollView& v) { v.vertical = false; }, +[](ScrollView& v) { v.SetEnabled(false); }}) {
    turnOff(*view);
    view->ScrollBy(100);
    EXPECT_FLOAT_EQ(view->verticalPosition, 1);
    EXPECT_EQ(ScreenRectOf(*row).y, 850) << "no shift either";
    view->vertical = true;
    view->SetEnabled(true);
  }
}

TEST_F(ScrolledContent, ScreenRectsBeneathTheContentMoveWithItAndTheViewStays) {
  EXPECT_EQ(ScreenRectOf(*row), (Rect{30, 850, 100, 40}));
  // The whole range, so everything beneath the content rises by 300: the row from 400 + 450 = 850
  // to 550, and the label, 5 below the row's top, to 555.
  view->ScrollBy(300);
  EXPECT_EQ(ScreenRectOf(*content), (Rect{20, 100, 500, 500}));
  EXPECT_EQ(ScreenRectOf(*row), (Rect{30, 550, 100, 40}));
  EXPECT_EQ(ScreenRectOf(*label), (Rect{35, 555, 50, 20}));
  EXPECT_EQ(ScreenRectOf(*viewObject), (Rect{20, 400, 500, 200}));

  // Only the content scrolls: another panel in the view stays where it is.
  GameObject& sibling = Place(*viewObject, "sibling", {0, 10, 100, 40});
  EXPECT_EQ(ScreenRectOf(sibling).y, 410);

  // Set directly, without ScrollBy: half the range is 150, and 850 - 150 = 700.
  view->verticalPosition = 0.5f;
  EXPECT_EQ(ScreenRectOf(*row).y, 700);
}

}  // namespace
