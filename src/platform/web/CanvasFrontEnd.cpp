#include "platform/web/CanvasFrontEnd.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawListBuilder.h"
#include "platform/Engine.h"
#include "platform/ScrollView.h"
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
  if (next == letterbox_) return;
  letterbox_ = next;
  differ_.Invalidate();
}

bool CanvasFrontEnd::Draw(const Engine* engine, double now) {
  if (engine != nullptr) {
    BuildDrawList(*engine, scratch_);
  } else {
    scratch_.clear();
  }
  // A picture still on its way leaves the frame unfinished: it is drawn
  // again, whatever the list, until every picture showed.
  if (missingPictures_) differ_.Invalidate();
  if (!differ_.NeedsDrawing(scratch_)) return false;
  Paint(differ_.drawn(), now);
  ++framesDrawn_;
  return true;
}

void CanvasFrontEnd::Invalidate() {
  differ_.Invalidate();
}

void CanvasFrontEnd::FontsChanged() {
  texts_.Clear();
  differ_.Invalidate();
}

void CanvasFrontEnd::Paint(const DrawList& list, double now) {
  page::BeginPicture();
  missingPictures_ = false;
  clipping_ = true;
  clip_ = {-1, -1, -1, -1};
  const Rect screen = letterbox_.viewport();
  for (const DrawCommand& command : list) {
    if (command.clipped != clipping_ || (clipping_ && command.clip != clip_)) {
      clipping_ = command.clipped;
      clip_ = command.clip;
      page::Clip(true, clipping_ ? Intersect(screen, letterbox_.ToOutput(clip_)) : screen);
    }
    switch (command.kind) {
      case DrawKind::Fill:
        page::Fill(letterbox_.ToOutput(command.rect), command.color, command.rotation);
        break;
      case DrawKind::Sprite:
        DrawSprite(command);
        break;
      case DrawKind::Text:
        DrawText(command, now);
        break;
    }
  }
  page::Clip(false, screen);
  texts_.Evict(now);
}

void CanvasFrontEnd::DrawSprite(const DrawCommand& command) {
  if (page::Sprite(command.content, letterbox_.ToOutput(command.rect), command.color,
                   command.rotation, command.flipX, StyleOf(command), command.preserveAspect))
    return;
  missingPictures_ = true;
}

void CanvasFrontEnd::DrawText(const DrawCommand& command, double now) {
  const float scale = letterbox_.scale();
  const TextBlock& block = texts_.Get(command, scale, now);
  if (block.pieces.empty()) return;
  float width = block.width / scale;
  float height = block.height / scale;
  // As in the window: a best-fitting text may come out a pixel wider at a
  // small size, and must not leave its box.
  float shrink = 1;
  if (command.bestFit && width > 0 && height > 0)
    shrink = std::min({1.0f, command.rect.width / width, command.rect.height / height});
  const Rect at = letterbox_.ToOutput(
      sdl::PlaceBlock(command.rect, width * shrink, height * shrink, command.alignment));
  const float left = shrink < 1 ? at.x : std::round(at.x);
  const float top = shrink < 1 ? at.y : std::round(at.y);
  for (const TextBlock::Piece& piece : block.pieces) {
    Color color = piece.color;
    color.a = command.color.a;
    page::Text(piece.text, left + piece.x * shrink, top + piece.y * shrink, block.pixels * shrink,
               block.bold, color);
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
