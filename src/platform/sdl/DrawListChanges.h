#pragma once

#include <functional>
#include <vector>

#include "platform/DrawCommand.h"
#include "platform/sdl/PixelBox.h"

namespace engine::sdl {

// Where a command can leave paint on the output: nothing outside it changes
// when the command is drawn.
using CommandBounds = std::function<PixelBox(const DrawCommand&)>;

// The parts of the output whose picture differs between two frames, so
// that the rest of the last picture can stay. `before` was drawn with
// `beforeBounds` (one box per command); `afterBounds` receives the boxes of
// `after`, measured with `bounds` only for the commands that are new. A
// pixel outside the boxes returned is covered by the same commands in the
// same order in both lists, and so comes out the same; the boxes may
// overlap. None when the lists draw alike.
std::vector<PixelBox> ChangedAreas(const DrawList& before,
                                   const std::vector<PixelBox>& beforeBounds, const DrawList& after,
                                   std::vector<PixelBox>& afterBounds, const CommandBounds& bounds);

// Fewer, larger boxes covering at least `areas`, within `output`: boxes that
// overlap or nearly touch become one, at most `limit` are left, and when
// they would cover most of the output it all becomes one box, the output.
std::vector<PixelBox> MergeAreas(std::vector<PixelBox> areas, const PixelBox& output,
                                 std::size_t limit = 8);

}  // namespace engine::sdl
