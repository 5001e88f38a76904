/*
 * Checks which object a tap or scroll at a screen point reaches, from a bare list of rectangles up
 * to whole scenes. Elements added later lie in front; a point goes past those that take no taps or
 * let touches by, and falls to world colliders when the interface gives no hit. TapTarget sets up
 * a canvas with a panel, button and label, and ScrolledTapTarget adds a scroll view to it. Tests
 * change that scene step by step, so later expectations depend on earlier changes.
 */
#include <gtest/gtest.h>

#include "helpers/SceneBuilding.h"
#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/UiElements.h"
#include "platform/sdl/HitTest.h"
#include "platform/sdl/ScrollRouter.h"
#include "platform/sdl/TapRouter.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UiElement;
using engine::Vector2;
using engine::sdl::FindScrollTarget;
using engine::sdl::FindTapTarget;
using engine::sdl::TopmostHit;
using window_testing::AddCamera;
using window_testing::AddCanvas;
using window_testing::AddElement;

TEST(HitTest, TheTopmostElementThatTakesTapsAndBlocksWins) {
  auto element = [](Rect rect, bool passesTouches, bool takesTaps) {
    UiElement e;
    e.rect = rect;
    e.passesTouches = passesTouches;
    e.takesTaps = takesTaps;
    return e;
  };
  // Listed back to front, so the answer is the highest index that qualifies. At (150, 110) the
  // overlay (3) passes touches and the label (2) takes no taps, which leaves the button at 1.
  std::vector<UiElement> elements = {
      element({0, 0, 540, 960}, false, true),      // backdrop
      element({100, 100, 100, 100}, false, true),  // button
      element({100, 100, 100, 30}, false, false),  // its label
      element({0, 0, 540, 960}, true, true),       // overlay letting touches by
      element({300, 0, 100, 300}, false, true),    // in a scroll view, see below
  };
  elements[4].clipped = true;
  elements[4].clip = {300, 0, 100, 100};
  struct Case {
    Vector2 point;
    std::optional<std::size_t> hit;
  };
  const std::vector<Case> cases = {
      {{150, 110}, 1},         {{150, 150}, 1}, {{200, 200}, 1},  // edges belong to the rectangle
      {{50, 50}, 0},           {{350, 50}, 4},  {{350, 200}, 0},  // clipped away below its clip
      {{-1, 5}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TopmostHit(elements, c.point), c.hit) << c.point.x << "," << c.point.y;
}

class TapTarget : public ::testing::Test {
 protected:
  TapTarget() : canvas(AddCanvas(test.scene())) {
    panel = &AddElement(canvas, "panel", {0, 0, 540, 300});
    panel->AddComponent<engine::Image>();
    // Positions are relative to the parent: the button covers x 100 to 300 and y 100 to 200, and
    // the label fills it exactly.
    button = &AddElement(*panel, "button", {100, 100, 200, 100});
    button->AddComponent<engine::Button>();
    AddElement(*button, "label", {0, 0, 200, 100}).AddComponent<engine::Text>().text = "Go";
  }

  GameObject* At(Vector2 point) { return FindTapTarget(test.engine(), point); }
  std::string NameAt(Vector2 point) {
    GameObject* found = At(point);
    return found != nullptr ? found->name() : "(nothing)";
  }

  // A world object with a box collider, `size` units wide, at (x, y, z).
  GameObject& AddBox(const std::string& name, engine::Vector3 at, float size) {
    GameObject& object = test.scene().CreateObject(name);
    object.transform.position = at;
    object.AddComponent<engine::Collider>().size = {size, size};
    return object;
  }

  // Must stay declared before canvas: members are initialised in declaration order, and canvas is
  // bound through test.scene().
  testing_support::TestEngine test;
  GameObject& canvas;
  GameObject* panel;
  GameObject* button;
};

TEST_F(TapTarget, GoesToTheButtonUnderALabelAndElseToTheImageBehind) {
  EXPECT_EQ(NameAt({150, 150}), "button");
  EXPECT_EQ(NameAt({20, 20}), "panel");
  EXPECT_EQ(NameAt({20, 500}), "(nothing)");
}

TEST_F(TapTarget, SkipsWhatTakesNoTapsOrLetsTouchesThrough) {
  // Added after the panel, so it lies in front of everything; its image would take the tap at
  // (150, 150) if the group blocked touches.
  GameObject& overlay = AddElement(canvas, "overlay", {0, 0, 540, 960});
  overlay.AddComponent<engine::Image>();
  overlay.AddComponent<engine::PanelGroup>().blocksTouches = false;
  EXPECT_EQ(NameAt({150, 150}), "button");

  panel->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(NameAt({20, 20}), "(nothing)");
  // Switched back on so that the disabled component alone accounts for the next miss.
  panel->GetComponent<engine::Image>()->raycastTarget = true;
  panel->GetComponent<engine::Image>()->SetEnabled(false);
  EXPECT_EQ(NameAt({20, 20}), "(nothing)");

  button->SetActive(false);
  EXPECT_EQ(NameAt({150, 150}), "(nothing)");
}

TEST_F(TapTarget, AGroupThatRefusesInputStillStopsTheTap) {
  // The engine drops taps on such a group; what lies behind must not get them.
  panel->AddComponent<engine::PanelGroup>().interactable = false;
  EXPECT_EQ(NameAt({150, 150}), "button");
  // The group is on the panel, yet the button under it is refused too: finding the target and
  // accepting the touch are separate steps.
  EXPECT_FALSE(engine::Engine::AcceptsTouch(*button));
}

TEST_F(TapTarget, ScrollViewsClipTheirContentsTaps) {
  GameObject& view = AddElement(canvas, "view", {0, 400, 540, 100});
  view.AddComponent<engine::ScrollView>();
  // The row covers y 450 to 650 and the view ends at 500, so 470 lies in both and 550 only in the
  // clipped part.
  AddElement(view, "row", {0, 50, 540, 200}).AddComponent<engine::Button>();
  EXPECT_EQ(NameAt({10, 470}), "row");
  EXPECT_EQ(NameAt({10, 550}), "(nothing)");
}

// A view 100 high at y = 400 whose content, 300 high, holds three rows of
// 100; at the start only the first shows.
class ScrolledTapTarget : public TapTarget {
 protected:
  ScrolledTapTarget() {
    viewObject = &AddElement(canvas, "view", {0, 400, 540, 100});
    view = &viewObject->AddComponent<engine::ScrollView>();
    GameObject& content = AddElement(*viewObject, "content", {0, 0, 540, 300});
    view->content = &content;
    for (int i = 0; i < 3; ++i) {
      GameObject& row = AddElement(content, "row" + std::to_string(i), {0, 100.0f * i, 540, 100});
      row.AddComponent<engine::Button>();
      AddElement(row, "label", {10, 10, 200, 30}).AddComponent<engine::Text>().text = "Row";
    }
  }

  // Where the interface walk puts `object`, which must be active.
  Rect DrawnRect(const GameObject& object) {
    for (const UiElement& e : engine::CollectUiElements(test.engine()))
      if (e.object == &object) return e.rect;
    ADD_FAILURE() << object.name() << " is not drawn";
    return {};
  }

  GameObject* viewObject;
  engine::ScrollView* view;
};

TEST_F(ScrolledTapTarget, TheWalkPutsScrolledElementsWhereScreenRectDoesAndTapsFollow) {
  GameObject& row1 = *view->content->FindChild("row1");
  // Scrolling by 150 puts row0 at y 250 to 350, row1 at 350 to 450 and row2 at 450 to 550, while
  // the view keeps clipping to 400 to 500. The points tapped below follow from these ranges.
  view->ScrollBy(150);
  EXPECT_EQ(DrawnRect(row1), (Rect{0, 350, 540, 100})) << "moved up by 150";
  for (const GameObject* object : {view->content, &row1, row1.FindChild("label"), viewObject})
    EXPECT_EQ(DrawnRect(*object), object->GetComponent<engine::RectTransform>()->ScreenRect())
        << object->name();

  EXPECT_EQ(NameAt({10, 420}), "row1");
  EXPECT_EQ(NameAt({10, 470}), "row2");
  EXPECT_EQ(NameAt({10, 280}), "panel") << "row0 lies over it here, scrolled out of the clip";
  EXPECT_EQ(NameAt({10, 390}), "(nothing)") << "row1's top is clipped away";
  EXPECT_EQ(NameAt({10, 520}), "(nothing)") << "and so is row2's bottom";
}

TEST_F(ScrolledTapTarget, WheelsAndDragsGoToTheViewUnderThemUnlessSomethingCoversIt) {
  auto viewAt = [&](engine::Vector2 point) { return FindScrollTarget(test.engine(), point); };
  EXPECT_EQ(viewAt({10, 450}), view) << "over a row of the view";
  // Row0 filled the visible part; hiding it leaves no row at y = 450, but the view must still be
  // found.
  view->content->FindChild("row0")->SetActive(false);
  EXPECT_EQ(viewAt({10, 450}), view) << "over a gap in the view";
  EXPECT_EQ(viewAt({150, 150}), nullptr) << "over a button outside it";
  EXPECT_EQ(viewAt({10, 550}), nullptr) << "over the content clipped away";

  GameObject& popup = AddElement(canvas, "popup", {0, 300, 540, 300});
  popup.AddComponent<engine::Image>();
  EXPECT_EQ(viewAt({10, 450}), nullptr) << "under a pop-up";
  popup.AddComponent<engine::PanelGroup>().blocksTouches = false;
  EXPECT_EQ(viewAt({10, 450}), view) << "under a pop-up that lets touches through";
}

TEST_F(TapTarget, FallsThroughToTheFrontmostWorldColliderSeenByTheCamera) {
  // Camera at (0, 0) showing 10 units of height: 96 screen units per world unit.
  AddBox("back", {0, 0, 1}, 2);
  GameObject& front = AddBox("front", {0, 0, 0}, 2);
  AddBox("offside", {2, 0, 0}, 1);
  EXPECT_EQ(NameAt({270, 480}), "(nothing)") << "no camera, no world";

  AddCamera(test.scene(), {0, 0}, 5);
  EXPECT_EQ(NameAt({270, 480}), "front");
  // Offside is centred 2 units to the right, 192 pixels from the middle at 270. The same distance
  // vertically finds nothing, as front reaches only 1 unit from its centre.
  EXPECT_EQ(NameAt({270 + 2 * 96, 480}), "offside");
  EXPECT_EQ(NameAt({270, 480 + 2 * 96}), "(nothing)");
  EXPECT_EQ(NameAt({150, 150}), "button") << "the interface lies over the world";

  // A lower sorting order outweighs the nearer z, so back now wins although it has no sprite
  // renderer.
  front.AddComponent<engine::SpriteRenderer>().sortingOrder = -1;
  EXPECT_EQ(NameAt({270, 480}), "back");
  front.GetComponent<engine::Collider>()->SetEnabled(false);
  // Order 5 would put front on top again, so it is the disabled collider that keeps it from being
  // hit.
  front.GetComponent<engine::SpriteRenderer>()->sortingOrder = 5;
  EXPECT_EQ(NameAt({270, 480}), "back");
}

TEST(Collider, ContainsPointsOfItsScaledShape) {
  testing_support::TestEngine test;
  GameObject& parent = test.scene().CreateObject("parent");
  parent.transform.position = {10, 0, 0};
  parent.transform.scale = {2, 2, 1};
  GameObject& child = parent.CreateChild("child");
  auto& collider = child.AddComponent<engine::Collider>();
  collider.offset = {0, 1};  // two world units up, scaled
  struct Case {
    engine::Collider::Shape shape;
    Vector2 point;
    bool inside;
  };
  using Shape = engine::Collider::Shape;
  // The offset of 1 doubles under the parent's scale, putting the centre at (10, 2), and the shape
  // reaches 1 unit from it. Edges count as inside, as (11, 3) shows. The last point is 0.8 away on
  // both axes, about 1.13 in all, so the circle misses it though the box would hold it.
  const std::vector<Case> cases = {
      {Shape::Box, {10, 2}, true},     {Shape::Box, {11, 3}, true},
      {Shape::Box, {11.1f, 2}, false}, {Shape::Box, {10, 0.9f}, false},
      {Shape::Circle, {11, 2}, true},  {Shape::Circle, {10.8f, 2.8f}, false},
  };
  for (const Case& c : cases) {
    collider.shape = c.shape;
    EXPECT_EQ(collider.ContainsWorldPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
  }
}

}  // namespace
