/*
 * Checks the two steps that decide which parts of a picture to draw again. ChangedAreas compares
 * two draw lists and names the boxes where they paint differently; MergeAreas then clips and joins
 * such boxes into a short list, or falls back to the whole output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/DrawListChanges.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::sdl::ChangedAreas;
using engine::sdl::MergeAreas;
using engine::sdl::PixelBox;

DrawCommand Box(float x, float y, float side = 10) {
  DrawCommand command;
  command.rect = {x, y, side, side};
  command.color = {1, 1, 1, 1};
  return command;
}

// A command's bounds are its rectangle, one unit a pixel.
PixelBox BoundsOf(const DrawCommand& c) {
  // Box(55, 50) gives {55, 50, 65, 60}: right and bottom are left and top plus the side.
  return {static_cast<int>(c.rect.x), static_cast<int>(c.rect.y),
          static_cast<int>(c.rect.x + c.rect.width), static_cast<int>(c.rect.y + c.rect.height)};
}

// The old bounds are handed in, while the new ones start empty and are filled by ChangedAreas.
// Every call also checks that they match the new list, command by command.
std::vector<PixelBox> Changes(const DrawList& before, const DrawList& after) {
  std::vector<PixelBox> beforeBounds;
  for (const DrawCommand& c : before) beforeBounds.push_back(BoundsOf(c));
  std::vector<PixelBox> afterBounds;
  auto changed = ChangedAreas(before, beforeBounds, after, afterBounds, BoundsOf);
  for (std::size_t i = 0; i < after.size(); ++i)
    EXPECT_EQ(afterBounds[i], BoundsOf(after[i])) << "the bounds of command " << i;
  return changed;
}

TEST(DrawListChanges, NamesWhereTheTwoListsPaintDifferently) {
  const DrawList scene{Box(0, 0, 100), Box(10, 10), Box(50, 50), Box(80, 80)};
  EXPECT_TRUE(Changes(scene, scene).empty()) << "the same list";

  DrawList moved = scene;
  moved[2] = Box(55, 50);
  EXPECT_EQ(Changes(scene, moved), (std::vector<PixelBox>{{55, 50, 65, 60}, {50, 50, 60, 60}}))
      << "where it is, and where it was";

  DrawList added = scene;
  // The insertion shifts the later commands by one place, yet only the new box may be reported, so
  // a comparison by index alone would fail here.
  added.insert(added.begin() + 2, Box(30, 30));
  EXPECT_EQ(Changes(scene, added), (std::vector<PixelBox>{{30, 30, 40, 40}}));
  EXPECT_EQ(Changes(added, scene), (std::vector<PixelBox>{{30, 30, 40, 40}})) << "taken away";

  DrawList swapped = scene;
  std::swap(swapped[1], swapped[3]);
  EXPECT_FALSE(Changes(scene, swapped).empty()) << "the same commands in another order";

  const DrawList twins{Box(0, 0), Box(0, 0), Box(20, 0)};
  const DrawList fewerTwins{Box(0, 0), Box(20, 0)};
  EXPECT_EQ(Changes(twins, fewerTwins), (std::vector<PixelBox>{{0, 0, 10, 10}}))
      << "one of two equal commands gone: a box drawn over itself shows stronger";
}

TEST(DrawListChanges, MergesBoxesThatMeetAndCoversTheOutputWhenTheyFillMostOfIt) {
  const PixelBox output{0, 0, 400, 400};
  // The first two boxes overlap and become their union, {0, 0, 30, 30}; the third touches neither
  // and stays as it is.
  EXPECT_EQ(MergeAreas({{0, 0, 20, 20}, {10, 10, 30, 30}, {300, 300, 310, 310}}, output),
            (std::vector<PixelBox>{{0, 0, 30, 30}, {300, 300, 310, 310}}));
  EXPECT_EQ(MergeAreas({{-50, -50, 5, 5}, {390, 390, 500, 500}, {}}, output),
            (std::vector<PixelBox>{{0, 0, 5, 5}, {390, 390, 400, 400}}))
      << "within the output; empty boxes dropped";
  // The first box alone covers 120000 of 160000 pixels, so the answer is the whole output.
  EXPECT_EQ(MergeAreas({{0, 0, 400, 300}, {0, 350, 10, 360}}, output),
            (std::vector<PixelBox>{output}));
  std::vector<PixelBox> scattered;
  // Boxes 2 wide, 19 apart and alternating between y 0 and 300 never meet, so only the limit of 4
  // can force them together.
  for (int i = 0; i < 20; ++i)
    scattered.push_back({i * 19, (i % 2) * 300, i * 19 + 2, (i % 2) * 300 + 2});
  const std::vector<PixelBox> merged = MergeAreas(scattered, output, 4);
  EXPECT_LE(merged.size(), 4u);
  // Merging may cover more than was asked but never less: each small box must lie wholly inside
  // one merged box.
  for (const PixelBox& box : scattered) {
    bool covered = false;
    for (const PixelBox& m : merged)
      covered |=
          m.left <= box.left && m.top <= box.top && m.right >= box.right && m.bottom >= box.bottom;
    EXPECT_TRUE(covered) << box.left << "," << box.top;
  }
}

}  // namespace
