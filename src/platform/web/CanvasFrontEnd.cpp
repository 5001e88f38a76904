#include "platform/web/CanvasFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/DrawListBuilder.h"
#include "platform/Engine.h"
#include "platform/ScrollView.h"
#include "platform/sdl/DrawListChanges.h"
#include "platform/sdl/ScrollRouter.h"
#include "platform/sdl/TextLayout.h"
#include "platform/web/PageBridge.h"

namespace engine::web {
namespace {

page::SpriteStyle StyleOf(const DrawCommand& command) {
  if (command.glow) return page::SpriteStyle::Glow;
  if (command.silhouette) return page::SpriteStyle::Silhouette;
  if (command.greyed) return page::SpriteStyle::Greyed;
  return page::SpriteStyle::Plain;
}

}  // namespace

void CanvasFrontEnd::Resize(int pixelWidth, int pixelHeight, int cssWidth, int cssHeight) {
  const sdl::Letterbox next(pixelWidth, pixelHeight, cssWidth, cssHeight);
  if (next == letterbox_ && pixelWidth == outputWidth_ && pixelHeight == outputHeight_) return;
  letterbox_ = next;
  outputWidth_ = pixelWidth;
  outputHeight_ = pixelHeight;
  valid_ = false;
}

bool CanvasFrontEnd::Draw(const Engine* engine, double now) {
  if (engine != nullptr) {
    BuildDrawList(*engine, scratch_);
  } else {
    scratch_.clear();
  }
  // A halo still on its way leaves the frame unfinished, where it could
  // not be measured: it is drawn again, whole, whatever the list, until
  // every halo showed.
  if (missingPictures_) valid_ = false;
  if (!valid_) {
    std::swap(drawn_, scratch_);
    DrawWhole(now);
    return true;
  }
  std::vector<sdl::PixelBox> changed =
      sdl::ChangedAreas(drawn_, drawnBounds_, scratch_, scratchBounds_,
                        [&](const DrawCommand& c) { return Bounds(c, now); });
  // Any other picture still on its way is looked for again where it goes.
  changed.insert(changed.end(), waitingPictures_.begin(), waitingPictures_.end());
  std::vector<sdl::PixelBox> areas = sdl::MergeAreas(std::move(changed), output());
  std::swap(drawn_, scratch_);
  std::swap(drawnBounds_, scratchBounds_);
  // Measuring a new halo may have sent for its picture: frames are drawn
  // whole until it has arrived, and measured with its size.
  if (missingPictures_) {
    DrawWhole(now);
    return true;
  }
  if (areas.empty()) return false;
  Paint(areas, now);
  return true;
}

void CanvasFrontEnd::DrawWhole(double now) {
  missingPictures_ = false;
  MeasureAll(now);
  Paint({output()}, now);
  valid_ = true;
}

void CanvasFrontEnd::MeasureAll(double now) {
  drawnBounds_.clear();
  drawnBounds_.reserve(drawn_.size());
  for (const DrawCommand& command : drawn_) drawnBounds_.push_back(Bounds(command, now));
}

void CanvasFrontEnd::Invalidate() {
  valid_ = false;
}

void CanvasFrontEnd::FontsChanged() {
  texts_.Clear();
  valid_ = false;
}

sdl::PixelBox CanvasFrontEnd::Bounds(const DrawCommand& command, double now) {
  Rect area = letterbox_.ToOutput(command.rect);
  // The page draws a text's pieces from canvases of their own with this
  // margin around each, placed at whole pixels (see web/game.js).
  constexpr float kTextMargin = 3;
  if (command.kind == DrawKind::Text) {
    const TextBlock& block = texts_.Get(command, letterbox_.scale(), now);
    if (block.pieces.empty()) return {};
    const TextPlace place = PlaceText(command, block);
    // A shrunk font is measured again at its own size, which may come out
    // a little wider than the block shrunk.
    const float slack = place.shrink < 1 ? block.width * 0.05f + 2 : 0;
    area = {place.left - kTextMargin, place.top - kTextMargin,
            block.width * place.shrink + 2 * kTextMargin + slack,
            block.height * place.shrink + 2 * kTextMargin + slack};
  } else if (command.kind == DrawKind::Sprite) {
    const std::optional<page::PictureSize> size = page::SizeOfPicture(command.content);
    // How far a halo reaches depends on its picture's size; anything else
    // stays within its rectangle, whatever the picture.
    if (!size && command.glow) missingPictures_ = true;
    // A picture that cannot be loaded fills its rectangle.
    if (size && size->width > 0 && size->height > 0) {
      const float width = static_cast<float>(size->width);
      const float height = static_cast<float>(size->height);
      if (command.preserveAspect) {
        const float scale = std::min(area.width / width, area.height / height);
        area = {area.x + (area.width - width * scale) / 2,
                area.y + (area.height - height * scale) / 2, width * scale, height * scale};
      }
      if (command.glow) {
        const float reachX = area.width * page::kGlowReach / width;
        const float reachY = area.height * page::kGlowReach / height;
        area = {area.x - reachX, area.y - reachY, area.width + 2 * reachX,
                area.height + 2 * reachY};
      }
    }
  }
  if (command.kind != DrawKind::Text && command.rotation != 0)
    area = TurnedBounds(area, command.rotation);
  Rect limit = letterbox_.viewport();
  if (command.clipped) limit = Intersect(limit, letterbox_.ToOutput(command.clip));
  area = Intersect(area, limit);
  if (area.width <= 0 || area.height <= 0) return {};
  // A pixel of room on every side: smoothing reaches the pixels a picture
  // drawn between whole pixels touches, and a large picture is placed at
  // whole pixels.
  return {static_cast<int>(std::floor(area.x)) - 1, static_cast<int>(std::floor(area.y)) - 1,
          static_cast<int>(std::ceil(area.x + area.width)) + 1,
          static_cast<int>(std::ceil(area.y + area.height)) + 1};
}

void CanvasFrontEnd::Paint(const std::vector<sdl::PixelBox>& areas, double now) {
  page::BeginPicture();
  waitingPictures_.clear();
  const bool whole = areas.size() == 1 && areas.front() == output();
  for (const sdl::PixelBox& box : areas) {
    const Rect area{static_cast<float>(box.left), static_cast<float>(box.top),
                    static_cast<float>(box.right - box.left),
                    static_cast<float>(box.bottom - box.top)};
    page::Clear(area);
    // Forces the first command's clip to be set within this area.
    clipping_ = true;
    clip_ = {-1, -1, -1, -1};
    const Rect inside = Intersect(letterbox_.viewport(), area);
    for (std::size_t i = 0; i < drawn_.size(); ++i)
      if (whole || drawnBounds_[i].Overlaps(box))
        DrawCommandAt(drawn_[i], drawnBounds_[i], inside, now);
    pixelsDrawn_ += static_cast<double>(box.area());
  }
  page::EndPicture();
  texts_.Evict(now);
  ++framesDrawn_;
  if (whole) ++wholeFramesDrawn_;
}

void CanvasFrontEnd::DrawCommandAt(const DrawCommand& command, const sdl::PixelBox& bounds,
                                   const Rect& area, double now) {
  if (command.clipped != clipping_ || (clipping_ && command.clip != clip_)) {
    clipping_ = command.clipped;
    clip_ = command.clip;
    page::Clip(true, clipping_ ? Intersect(area, letterbox_.ToOutput(clip_)) : area);
  }
  switch (command.kind) {
    case DrawKind::Fill:
      page::Fill(letterbox_.ToOutput(command.rect), command.color, command.rotation);
      break;
    case DrawKind::Sprite:
      if (!page::Sprite(command.content, letterbox_.ToOutput(command.rect), command.color,
                        command.rotation, command.flipX, StyleOf(command),
                        command.preserveAspect)) {
        if (command.glow) {
          missingPictures_ = true;
        } else {
          waitingPictures_.push_back(bounds);
        }
      }
      break;
    case DrawKind::Text:
      DrawText(command, now);
      break;
  }
}

CanvasFrontEnd::TextPlace CanvasFrontEnd::PlaceText(const DrawCommand& command,
                                                    const TextBlock& block) const {
  const float scale = letterbox_.scale();
  float width = block.width / scale;
  float height = block.height / scale;
  // As in the window: a best-fitting text may come out a pixel wider at a
  // small size, and must not leave its box.
  float shrink = 1;
  if (command.bestFit && width > 0 && height > 0)
    shrink = std::min({1.0f, command.rect.width / width, command.rect.height / height});
  const Rect at = letterbox_.ToOutput(
      sdl::PlaceBlock(command.rect, width * shrink, height * shrink, command.alignment));
  return {shrink < 1 ? at.x : std::round(at.x), shrink < 1 ? at.y : std::round(at.y), shrink};
}

void CanvasFrontEnd::DrawText(const DrawCommand& command, double now) {
  const TextBlock& block = texts_.Get(command, letterbox_.scale(), now);
  if (block.pieces.empty()) return;
  const TextPlace place = PlaceText(command, block);
  for (const TextBlock::Piece& piece : block.pieces) {
    Color color = piece.color;
    color.a = command.color.a;
    page::Text(piece.text, place.left + piece.x * place.shrink, place.top + piece.y * place.shrink,
               block.pixels * place.shrink, block.bold, color);
  }
}

void CanvasFrontEnd::PointerDown(Engine& engine, int id, Vector2 cssPoint) {
  const std::optional<Vector2> logical = letterbox_.WindowToLogical(cssPoint);
  if (!logical) return;
  gesturePointer_ = id;
  if (GameObject* target = gesture_.Press(engine, *logical)) engine.Tap(*target);
}

void CanvasFrontEnd::PointerMoved(int id, Vector2 cssPoint) {
  if (!gesture_.held() || id != gesturePointer_) return;
  gesture_.MoveTo(letterbox_.WindowToLogicalUnbounded(cssPoint));
}

void CanvasFrontEnd::PointerUp(Engine& engine, int id) {
  if (!gesture_.held() || id != gesturePointer_) return;
  if (GameObject* target = gesture_.Release()) engine.Tap(*target);
}

void CanvasFrontEnd::PointerCancelled(int id) {
  // The browser took the pointer over (a system gesture): a drag ends where
  // it is and nothing is tapped.
  if (!gesture_.held() || id != gesturePointer_) return;
  gesture_.Release();
}

void CanvasFrontEnd::Wheel(Engine& engine, Vector2 cssPoint, float deltaY) {
  const std::optional<Vector2> logical = letterbox_.WindowToLogical(cssPoint);
  if (!logical) return;
  if (ScrollView* view = sdl::FindScrollTarget(engine, *logical)) view->ScrollBy(deltaY);
}

}  // namespace engine::web
