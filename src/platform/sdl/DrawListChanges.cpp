#include "platform/sdl/DrawListChanges.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace engine::sdl {
namespace {

// Past this many boxes merging them one pair at a time costs more than it
// saves: they become the one box around them all.
constexpr std::size_t kMostBoxesToMerge = 256;
// Two boxes whose common box wastes no more than this many pixels are drawn
// as one: a pass over the list costs about as much.
constexpr long kWasteWorthAPass = 64 * 64;

std::size_t Mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t HashOf(float value) {
  return std::hash<float>{}(value);
}

std::size_t HashOf(const DrawCommand& c) {
  std::size_t h = std::hash<std::string_view>{}(c.content);
  for (const float value : {c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.color.r, c.color.g,
                            c.color.b, c.color.a, c.rotation, c.fontSize})
    h = Mix(h, HashOf(value));
  const std::size_t flags = static_cast<std::size_t>(c.kind) | (c.flipX ? 1u << 4 : 0) |
                            (c.glow ? 1u << 5 : 0) | (c.clipped ? 1u << 6 : 0) |
                            (static_cast<std::size_t>(c.alignment) << 8);
  return Mix(h, flags);
}

// The positions of the longest increasing run of `values` taken in order
// (not necessarily next to each other); entries below 0 take no part.
std::vector<bool> LongestIncreasing(const std::vector<long>& values) {
  std::vector<std::size_t> tails;  // position of the smallest tail of each length
  std::vector<long> previous(values.size(), -1);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < 0) continue;
    const auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                                     [&](std::size_t p, long v) { return values[p] < v; });
    if (at != tails.begin()) previous[i] = static_cast<long>(*(at - 1));
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<bool> kept(values.size(), false);
  long p = tails.empty() ? -1 : static_cast<long>(tails.back());
  while (p >= 0) {
    kept[static_cast<std::size_t>(p)] = true;
    p = previous[static_cast<std::size_t>(p)];
  }
  return kept;
}

}  // namespace

std::vector<PixelBox> ChangedAreas(const DrawList& before,
                                   const std::vector<PixelBox>& beforeBounds, const DrawList& after,
                                   std::vector<PixelBox>& afterBounds,
                                   const CommandBounds& bounds) {
  afterBounds.assign(after.size(), {});
  const std::size_t beforeCount = before.size();
  const std::size_t afterCount = after.size();
  // Most frames change a few commands in the middle: the same start and end
  // are passed over first.
  std::size_t first = 0;
  while (first < beforeCount && first < afterCount && before[first] == after[first]) {
    afterBounds[first] = beforeBounds[first];
    ++first;
  }
  std::size_t beforeEnd = beforeCount;
  std::size_t afterEnd = afterCount;
  while (beforeEnd > first && afterEnd > first && before[beforeEnd - 1] == after[afterEnd - 1]) {
    --beforeEnd;
    --afterEnd;
    afterBounds[afterEnd] = beforeBounds[beforeEnd];
  }

  // Each command of the middle of `after` is matched with the first unused
  // equal one of `before`'s middle.
  struct Candidates {
    std::vector<std::size_t> positions;
    std::vector<bool> used;
  };
  std::unordered_map<std::size_t, Candidates> waiting;
  for (std::size_t i = first; i < beforeEnd; ++i) {
    Candidates& candidates = waiting[HashOf(before[i])];
    candidates.positions.push_back(i);
    candidates.used.push_back(false);
  }
  std::vector<long> match(afterEnd - first, -1);
  for (std::size_t k = first; k < afterEnd; ++k) {
    const auto found = waiting.find(HashOf(after[k]));
    if (found == waiting.end()) continue;
    Candidates& candidates = found->second;
    for (std::size_t c = 0; c < candidates.positions.size(); ++c) {
      if (candidates.used[c] || !(before[candidates.positions[c]] == after[k])) continue;
      candidates.used[c] = true;
      match[k - first] = static_cast<long>(candidates.positions[c]);
      break;
    }
  }
  // Matched commands that keep their order among themselves paint as they
  // did; the others, and everything added or gone, change what they cover.
  const std::vector<bool> kept = LongestIncreasing(match);
  std::vector<bool> beforeKept(beforeEnd - first, false);
  std::vector<PixelBox> changed;
  for (std::size_t k = first; k < afterEnd; ++k) {
    const long m = match[k - first];
    afterBounds[k] = m >= 0 ? beforeBounds[static_cast<std::size_t>(m)] : bounds(after[k]);
    if (kept[k - first]) {
      beforeKept[static_cast<std::size_t>(m) - first] = true;
    } else if (!afterBounds[k].empty()) {
      changed.push_back(afterBounds[k]);
    }
  }
  for (std::size_t i = first; i < beforeEnd; ++i)
    if (!beforeKept[i - first] && !beforeBounds[i].empty()) changed.push_back(beforeBounds[i]);
  return changed;
}

std::vector<PixelBox> MergeAreas(std::vector<PixelBox> areas, const PixelBox& output,
                                 std::size_t limit) {
  std::vector<PixelBox> boxes;
  for (const PixelBox& area : areas) {
    const PixelBox inside = Intersection(area, output);
    if (!inside.empty()) boxes.push_back(inside);
  }
  if (boxes.size() > kMostBoxesToMerge) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = Union(all, box);
    boxes = {all};
  }
  auto waste = [](const PixelBox& a, const PixelBox& b) {
    return Union(a, b).area() - a.area() - b.area();
  };
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!boxes[i].Overlaps(boxes[j]) && waste(boxes[i], boxes[j]) > kWasteWorthAPass) continue;
        boxes[i] = Union(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<long>(j));
        merged = true;
        break;
      }
    }
  }
  while (boxes.size() > std::max<std::size_t>(limit, 1)) {
    std::size_t bestI = 0;
    std::size_t bestJ = 1;
    long best = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long cost = waste(boxes[i], boxes[j]);
        if (cost < best) {
          best = cost;
          bestI = i;
          bestJ = j;
        }
      }
    }
    boxes[bestI] = Union(boxes[bestI], boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<long>(bestJ));
  }
  long covered = 0;
  for (const PixelBox& box : boxes) covered += box.area();
  // Past two thirds of the output, one pass over the whole costs no more.
  if (covered * 3 > output.area() * 2) return {output};
  return boxes;
}

}  // namespace engine::sdl
