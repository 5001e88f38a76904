/*
 * Checks how a scene is turned into an ordered list of draw commands, and how successive lists are
 * compared to tell whether a frame must be drawn again. The fixture's tests put objects into one
 * engine's scene, build a list and check commands by index, because a later command lies over an
 * earlier one. Several then change a component and build again, so the new list has to follow the
 * component's current state. The differ's test needs no engine: it feeds in hand-made lists, and
 * each answer depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "helpers/SceneBuilding.h"
#include "platform/Button.h"
#include "platform/DrawListBuilder.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/sdl/DrawListDiffer.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;
using engine::GameObject;
using engine::Rect;
using window_testing::AddCamera;
using window_testing::AddCanvas;
using window_testing::AddElement;

// GoogleTest makes a new fixture for each test, so the engine and its scene are never shared
// between tests.
class DrawListOf : public ::testing::Test {
 protected:
  // Each call fills a new list, so a test may change the scene and build again without commands
  // left over from the first time.
  DrawList Build() {
    DrawList list;
    engine::BuildDrawList(test.engine(), list);
    return list;
  }

  // The picture is named after the object, so a command's content tells which sprite it came from.
  // The reference returned lets a test change the component after it is in the scene.
  engine::SpriteRenderer& AddSprite(const std::string& name, engine::Vector3 at,
                                    int sortingOrder = 0) {
    GameObject& object = test.scene().CreateObject(name);
    object.transform.position = at;
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = name + ".png";
    sprite.sortingOrder = sortingOrder;
    return sprite;
  }

  testing_support::TestEngine test;
};

// The camera's position lands on the middle of the screen, (270, 480). The child is one unit right
// and one up, so its centre is at (366, 384): up in the world means a smaller y on the screen. The
// parent's scale of -2 doubles the width to 192 and keeps it positive; only the flip flag records
// the sign.
TEST_F(DrawListOf, WorldSpritesGoThroughTheCameraWithYUp) {
  AddCamera(test.scene(), {2, 1}, 5);  // 96 screen units per world unit
  auto& centred = AddSprite("centred", {2, 1, 0});
  centred.size = {1, 2};
  centred.color = {1, 0, 0, 0.5f};
  GameObject& parent = test.scene().CreateObject("parent");
  parent.transform.scale = {-2, 1, 1};
  GameObject& child = parent.CreateChild("child");
  child.transform.position = {-1.5f, 2, 0};  // world (3, 2): one unit right, one up
  child.AddComponent<engine::SpriteRenderer>();

  const DrawList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, DrawKind::Sprite);
  EXPECT_EQ(list[0].content, "centred.png");
  EXPECT_EQ(list[0].rect, (Rect{270 - 48, 480 - 96, 96, 192}));
  EXPECT_EQ(list[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list[1].kind, DrawKind::Fill) << "no sprite: a plain rectangle";
  EXPECT_EQ(list[1].rect, (Rect{270 + 96 - 96, 480 - 96 - 48, 192, 96}));
  EXPECT_TRUE(list[1].flipX) << "a negative scale mirrors";
}

// The sorting order outranks depth: "front" has order 1 and comes last, although "near" is closer.
// Within one order a larger z is drawn earlier, so 5 comes before 0 and 0 before -5. "first" and
// "second" tie on both and keep the order in which they were created, so the sort must not shuffle
// equals.
TEST_F(DrawListOf, WorldSpritesSortByOrderThenDepthThenSceneOrder) {
  AddCamera(test.scene(), {0, 0}, 5);
  AddSprite("front", {0, 0, 0}, 1);
  AddSprite("far", {0, 0, 5});
  AddSprite("near", {0, 0, -5});
  AddSprite("first", {0, 0, 0});
  AddSprite("second", {0, 0, 0});
  AddSprite("hidden", {0, 0, 0}).SetEnabled(false);
  std::vector<std::string> order;
  for (const DrawCommand& command : Build()) order.push_back(command.content);
  EXPECT_EQ(order, (std::vector<std::string>{"far.png", "first.png", "second.png", "near.png",
                                             "front.png"}));
}

TEST_F(DrawListOf, NoCameraShowsNoWorld) {
  AddSprite("tree", {0, 0, 0});
  EXPECT_TRUE(Build().empty());
}

// The canvas is created before the camera and the tree, yet the tree is still listed first, so
// creation order alone does not decide between world and interface. Within the interface a parent
// comes before its child, and the child before the parent's next sibling: panel, label, plain.
TEST_F(DrawListOf, InterfaceDrawsOverTheWorldInSceneOrder) {
  GameObject& canvas = AddCanvas(test.scene());
  AddCamera(test.scene(), {0, 0}, 5);
  AddSprite("tree", {0, 0, 0});
  GameObject& panel = AddElement(canvas, "panel", {10, 20, 200, 100});
  panel.AddComponent<engine::Image>().sprite = "panel.png";
  // The label's position counts from its panel's corner: (10, 20) plus (5, 5) gives (15, 25) in
  // the list.
  auto& label = AddElement(panel, "label", {5, 5, 100, 40}).AddComponent<engine::Text>();
  label.text = "<color=red>Hi</color>";
  label.fontSize = 20;
  label.bold = true;
  label.alignment = engine::TextAlignment::TopLeft;
  AddElement(canvas, "plain", {0, 0, 10, 10}).AddComponent<engine::Image>().color = {0, 1, 0, 1};

  const DrawList list = Build();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].content, "tree.png");
  EXPECT_EQ(list[1].kind, DrawKind::Sprite);
  EXPECT_EQ(list[1].rect, (Rect{10, 20, 200, 100}));
  EXPECT_EQ(list[2].kind, DrawKind::Text);
  EXPECT_EQ(list[2].content, "<color=red>Hi</color>");
  EXPECT_EQ(list[2].rect, (Rect{15, 25, 100, 40}));
  EXPECT_EQ(list[2].fontSize, 20);
  EXPECT_TRUE(list[2].bold);
  EXPECT_EQ(list[2].alignment, engine::TextAlignment::TopLeft);
  EXPECT_EQ(list[3].kind, DrawKind::Fill);
  EXPECT_EQ(list[3].color, (Color{0, 1, 0, 1}));
}

// Alphas multiply down the tree: the inner image gets 0.5 * 0.5 * 0.8 = 0.2, while the one beside
// it passes through the canvas's group alone and gets 0.5.
TEST_F(DrawListOf, PanelGroupsFadeEverythingBeneathThem) {
  GameObject& canvas = AddCanvas(test.scene());
  canvas.AddComponent<engine::PanelGroup>().alpha = 0.5f;
  GameObject& inner = AddElement(canvas, "inner", {0, 0, 100, 100});
  inner.AddComponent<engine::PanelGroup>().alpha = 0.5f;
  inner.AddComponent<engine::Image>().color = {1, 1, 1, 0.8f};
  AddElement(canvas, "beside", {0, 0, 100, 100}).AddComponent<engine::Image>();

  DrawList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(list[1].color.a, 0.5f);

  canvas.GetComponent<engine::PanelGroup>()->alpha = 0;
  EXPECT_TRUE(Build().empty()) << "fully transparent: nothing to draw";
}

// Each element has one reason of its own to be left out, so a single broken rule is enough to make
// the list non-empty.
TEST_F(DrawListOf, LeavesOutWhatIsDisabledInactiveOrEmpty) {
  GameObject& canvas = AddCanvas(test.scene());
  AddElement(canvas, "disabled", {0, 0, 50, 50}).AddComponent<engine::Image>().SetEnabled(false);
  AddElement(canvas, "inactive", {0, 0, 50, 50}).AddComponent<engine::Image>();
  canvas.FindChild("inactive")->SetActive(false);
  AddElement(canvas, "empty text", {0, 0, 50, 50}).AddComponent<engine::Text>();
  // A width of zero is enough to drop the image, even though its height is 50.
  AddElement(canvas, "no size", {0, 0, 0, 50}).AddComponent<engine::Image>();
  AddElement(canvas, "clear", {0, 0, 50, 50}).AddComponent<engine::Image>().color.a = 0;
  EXPECT_TRUE(Build().empty());
}

// The fill's share of the width is (value - min) / (max - min): (12.5 - 10) / (20 - 10) = 0.25,
// and 0.25 * 200 = 50. At the minimum the share is 0, so the background is the one command left.
TEST_F(DrawListOf, SlidersDrawTheirFillAcrossTheirValue) {
  GameObject& canvas = AddCanvas(test.scene());
  auto& slider = AddElement(canvas, "bar", {20, 40, 200, 10}).AddComponent<engine::Slider>();
  slider.minValue = 10;
  slider.maxValue = 20;
  slider.SetValue(12.5f);
  DrawList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].rect, (Rect{20, 40, 200, 10}));
  EXPECT_EQ(list[0].color, slider.background);
  EXPECT_EQ(list[1].rect, (Rect{20, 40, 50, 10}));
  EXPECT_EQ(list[1].color, slider.fill);
  slider.SetValue(10);
  EXPECT_EQ(Build().size(), 1u) << "an empty bar has no fill to draw";
}

// The bar is 6 tall in a rectangle of 30, so it starts (30 - 6) / 2 = 12 below the top, at 62. A
// value of 0.25 lies 50 along the bar, at x 150. The knob takes the full height of 30 as its side
// and so starts 15 to the left of that point.
TEST_F(DrawListOf, AVolumeSliderDrawsAThinBarAndAKnobAtItsValue) {
  GameObject& canvas = AddCanvas(test.scene());
  auto& slider = AddElement(canvas, "volume", {100, 50, 200, 30}).AddComponent<engine::Slider>();
  slider.interactable = true;
  slider.barHeight = 6;
  slider.knobSprite = "knob.png";
  slider.SetValue(0.25f);
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].rect, (Rect{100, 62, 200, 6})) << "the bar, centred in the rectangle";
  EXPECT_EQ(list[1].rect, (Rect{100, 62, 50, 6}));
  EXPECT_EQ(list[2].content, "knob.png");
  EXPECT_EQ(list[2].rect, (Rect{150 - 15, 50, 30, 30})) << "a square centred on the value";
}

// The knob is a square as tall as the track, 40 by 40. Off, it starts at the track's left edge,
// 100; on, at 100 + 80 - 40 = 140, so it ends flush with the right edge. The test never sets the
// label's text: the word follows the switch's state.
TEST_F(DrawListOf, ASwitchDrawsItsTrackInTheStateColourAndItsKnobAtThatEnd) {
  GameObject& canvas = AddCanvas(test.scene());
  auto& toggle = AddElement(canvas, "switch", {100, 50, 80, 40}).AddComponent<engine::Toggle>();
  toggle.trackSprite = "track.png";
  toggle.onColor = {0, 1, 0, 1};
  toggle.offColor = {0.3f, 0.3f, 0.3f, 1};
  toggle.label = &AddElement(canvas, "word", {0, 50, 90, 40}).AddComponent<engine::Text>();
  toggle.SetIsOn(false);
  DrawList list = Build();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].content, "track.png");
  EXPECT_EQ(list[0].color, toggle.offColor);
  EXPECT_EQ(list[1].rect, (Rect{100, 50, 40, 40})) << "off: the knob on the left";
  EXPECT_EQ(list[2].content, "Off");
  toggle.SetIsOn(true);
  list = Build();
  EXPECT_EQ(list[0].color, toggle.onColor);
  EXPECT_EQ(list[1].rect, (Rect{140, 50, 40, 40})) << "on: on the right";
  EXPECT_EQ(list[2].content, "On");
}

TEST_F(DrawListOf, ADisabledButtonAndWhatIsInItAreGreyedAndFainter) {
  GameObject& canvas = AddCanvas(test.scene());
  GameObject& button = AddElement(canvas, "button", {0, 0, 100, 50});
  // Red and blue start out different, so finding them equal later proves that the colour was
  // really turned grey.
  button.AddComponent<engine::Image>().color = {1, 0.5f, 0, 1};
  auto& control = button.AddComponent<engine::Button>();
  AddElement(button, "label", {0, 0, 100, 50}).AddComponent<engine::Text>().text = "Level";
  AddElement(canvas, "beside", {0, 60, 100, 50}).AddComponent<engine::Image>();
  EXPECT_FALSE(Build()[0].greyed);
  control.interactable = false;
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].greyed && list[1].greyed) << "the button and its label";
  EXPECT_NEAR(list[0].color.r, list[0].color.b, 1e-6f) << "a fill turns grey at once";
  EXPECT_FLOAT_EQ(list[0].color.a, engine::kDisabledOpacity);
  EXPECT_FALSE(list[2].greyed) << "what lies beside it is left alone";
}

// An alpha of 0.5 comes through the easing unchanged while 0.25 comes out lower, so a straight
// copy of the alpha would fail here. At 0 the halo's command is left out altogether.
TEST_F(DrawListOf, AnOutlinedSpriteHasASoftHaloBehindItThatEasesWithTheAlpha) {
  AddCamera(test.scene(), {0, 0}, 5);
  auto& tree = AddSprite("tree", {0, 0, 0});
  tree.outline = {1, 1, 0, 0.5f};
  DrawList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].glow) << "the halo first, the sprite over it";
  EXPECT_EQ(list[0].rect, list[1].rect);
  EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
  tree.outline.a = 0.25f;
  EXPECT_LT(Build()[0].color.a, 0.25f) << "eased: fainter than the alpha near the ends";
  tree.outline.a = 0;
  EXPECT_EQ(Build().size(), 1u);
}

// The nine commands are eight offset copies in the outline's colour and then the text. The copies
// drop the colour tags, which would otherwise tint the outline red. With the text's alpha at 0.5,
// the copies get 0.125, which is 0.5 cubed.
TEST_F(DrawListOf, AnOutlinedWorldTextDrawsItsOutlineAllRoundUnderIt) {
  AddCamera(test.scene(), {0, 0}, 5);
  GameObject& number = test.scene().CreateObject("number");
  auto& text = number.AddComponent<engine::Text>();
  text.text = "<color=red>12</color>a";
  text.color = {1, 1, 1, 0.5f};
  text.outline = {0, 0, 0, 1};
  text.outlineWidth = 2;
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 9u);
  const DrawCommand& shown = list.back();
  EXPECT_EQ(shown.content, "<color=red>12</color>a") << "the text itself last, over its outline";
  // The extremes start from the text's own position and widen over the copies. A width of 2 on
  // either side makes a spread of 4 both across and down.
  float left = shown.rect.x, right = shown.rect.x, top = shown.rect.y, bottom = shown.rect.y;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    EXPECT_EQ(list[i].content, "12a") << "the outline in its own colour alone";
    EXPECT_EQ(list[i].color, (Color{0, 0, 0, 0.125f})) << "fading faster than the text";
    left = std::min(left, list[i].rect.x);
    right = std::max(right, list[i].rect.x);
    top = std::min(top, list[i].rect.y);
    bottom = std::max(bottom, list[i].rect.y);
  }
  EXPECT_FLOAT_EQ(right - left, 4);
  EXPECT_FLOAT_EQ(bottom - top, 4);
  text.outline.a = 0;
  EXPECT_EQ(Build().size(), 1u);
}

// The inner view spans x 50 to 350 and the outer one 0 to 300, so the row's clip runs from 50 to
// 300, 250 wide. The row keeps its full height of 500; the clip is what limits it to 100. The
// inner view has no image and adds no command.
TEST_F(DrawListOf, ScrollViewsClipWhatIsInsideThem) {
  GameObject& canvas = AddCanvas(test.scene());
  GameObject& view = AddElement(canvas, "view", {0, 100, 300, 200});
  view.AddComponent<engine::ScrollView>();
  view.AddComponent<engine::Image>();
  GameObject& inner = AddElement(view, "inner", {50, 0, 300, 100});
  inner.AddComponent<engine::ScrollView>();
  AddElement(inner, "row", {0, 0, 100, 500}).AddComponent<engine::Image>();
  const DrawList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[0].clipped) << "a view does not clip itself";
  EXPECT_TRUE(list[1].clipped);
  EXPECT_EQ(list[1].clip, (Rect{50, 100, 250, 100})) << "nested views clip to both";
}

// The list is assigned afresh before each call, so the test does not depend on what the call
// leaves in it. The last list equals the one before it, so only Invalidate() can account for the
// final answer.
TEST(DrawListDiffer, DrawsOnlyWhatChangedOrWasLost) {
  engine::sdl::DrawListDiffer differ;
  DrawCommand box;
  box.rect = {0, 0, 10, 10};
  DrawList list{box};
  EXPECT_TRUE(differ.NeedsDrawing(list)) << "the first frame";
  list = {box};
  EXPECT_FALSE(differ.NeedsDrawing(list));
  box.color.a = 0.9f;
  list = {box};
  EXPECT_TRUE(differ.NeedsDrawing(list)) << "a faded colour";
  EXPECT_EQ(differ.drawn(), DrawList{box});
  list = {box, box};
  EXPECT_TRUE(differ.NeedsDrawing(list)) << "one more command";
  list = {box, box};
  differ.Invalidate();
  EXPECT_TRUE(differ.NeedsDrawing(list)) << "the window was exposed";
}

}  // namespace
