/*
 * Paints a list of draw commands through an SDL renderer, over the whole output or only within
 * given areas. Either way the output area and clip state are set first, then each command passes
 * through the clip step to the fill, sprite or text routine. Measuring a command uses the same
 * placement helpers as drawing it, so the boxes that select commands for a partial redraw agree
 * with what is painted. The time, area and current clip are members shared by these steps, so they
 * must be set before a command is drawn.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/TextLayout.h"

namespace engine::sdl {
namespace {

// Magenta, the fill for a sprite without a texture; the alpha comes from the command instead.
constexpr Color kMissingSprite{1, 0, 1, 1};

// Clamps before scaling, so a channel out of range saturates instead of wrapping: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Rounds outward to take in every pixel the rectangle touches: x 10.4 with width 5.2 ends at 15.6,
// which gives left 10 and width 6.
SDL_Rect Pixels(const Rect& r) {
  const int left = static_cast<int>(std::floor(r.x));
  const int top = static_cast<int>(std::floor(r.y));
  return {left, top, static_cast<int>(std::ceil(r.x + r.width)) - left,
          static_cast<int>(std::ceil(r.y + r.height)) - top};
}

// The largest rectangle of the texture's shape that fits `area`, centred in it.
Rect Fit(const Rect& area, int textureWidth, int textureHeight) {
  // A texture without a size has no shape to keep, and would cause a division by zero below.
  if (textureWidth <= 0 || textureHeight <= 0) return area;
  // The smaller ratio makes both sides fit: a 200 by 100 texture in a 100 by 100 area is scaled by
  // 0.5 to 100 by 50, with 25 left above and below.
  const float scale = std::min(area.width / static_cast<float>(textureWidth),
                               area.height / static_cast<float>(textureHeight));
  const float width = static_cast<float>(textureWidth) * scale;
  const float height = static_cast<float>(textureHeight) * scale;
  return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites,
                                   TextRenderer& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {
  // One opaque white pixel: stretched and tinted, it lets a fill take the same path as a sprite,
  // rotation included.
  white_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
  const std::uint32_t pixel = 0xFFFFFFFF;
  SDL_UpdateTexture(white_.get(), nullptr, &pixel, sizeof pixel);
  SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
  // Only SDL's software renderer gets scaled copies; with others scaled_ stays null and CopyScaled
  // leaves the stretching to SDL.
  if (RendererChoice::IsSdlSoftware(renderer_)) scaled_ = std::make_unique<ScaledCopies>(renderer_);
}

void DrawListRenderer::Begin(double now) {
  now_ = now;
}

void DrawListRenderer::End(double now) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The text textures go first: a scaled copy of one never outlives it.
  texts_.Evict(now);
  if (scaled_) scaled_->Evict(now);
}

void DrawListRenderer::Draw(const DrawList& list, const Letterbox& letterbox, double now,
                            Log& log) {
  Begin(now);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Agrees with the clip set just below, so Clip can return early for unclipped commands until a
  // clipped one comes.
  clipping_ = false;
  area_ = letterbox.viewport();
  const SDL_Rect screen = Pixels(area_);
  SDL_RenderSetClipRect(renderer_, &screen);
  for (const DrawCommand& command : list) DrawCommandAt(command, letterbox, now, log);
  End(now);
}

void DrawListRenderer::Redraw(const DrawList& list, const std::vector<PixelBox>& bounds,
                              const std::vector<PixelBox>& areas, const Letterbox& letterbox,
                              double now, Log& log) {
  Begin(now);
  for (const PixelBox& area : areas) {
    const SDL_Rect pixels{area.left, area.top, area.right - area.left, area.bottom - area.top};
    SDL_RenderSetClipRect(renderer_, &pixels);
    // The area is blacked out first, because translucent commands would otherwise blend over their
    // own paint from the last picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &pixels);
    // An area may reach beyond the viewport. The part outside is blacked out too, but commands
    // must not paint there.
    const Rect inside = Intersect(letterbox.viewport(),
                                  {static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                                   static_cast<float>(pixels.w), static_cast<float>(pixels.h)});
    area_ = inside;
    // Forces the first command's clip to be set within this area.
    clipping_ = true;
    // An unclipped command differs from this state by its flag and a clipped one by its rectangle,
    // so Clip does not return early with the previous area's clip still set.
    clip_ = {-1, -1, -1, -1};
    // Expects one box in bounds for each command, at the same index. Keeping the list's order
    // makes overlapping commands stack as they do in a full draw.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (bounds[i].Overlaps(area)) DrawCommandAt(list[i], letterbox, now, log);
  }
  End(now);
}

// Places the command as drawing would, then turns it, and only then cuts it to the clip, because
// the clip does not turn with the command. An empty box means that it paints nothing.
PixelBox DrawListRenderer::Bounds(const DrawCommand& command, const Letterbox& letterbox,
                                  double now, Log& log) {
  Rect area;
  if (command.kind == DrawKind::Text) {
    const TextTexture& text = texts_.Get(command, letterbox.scale(), now);
    if (!text.texture) return {};
    area = PlaceText(command, text, letterbox).output;
  } else if (command.kind == DrawKind::Sprite) {
    area = SpriteArea(command, letterbox, log);
  } else {
    area = letterbox.ToOutput(command.rect);
  }
  // Text is left out because DrawText ignores the rotation.
  if (command.kind != DrawKind::Text && command.rotation != 0)
    area = TurnedBounds(area, command.rotation);
  Rect limit = letterbox.viewport();
  if (command.clipped) limit = Intersect(limit, letterbox.ToOutput(command.clip));
  area = Intersect(area, limit);
  if (area.width <= 0 || area.height <= 0) return {};
  // A pixel of room on every side: the filtering of a picture drawn between
  // whole pixels reaches the pixels it touches.
  const SDL_Rect pixels = Pixels(area);
  return {pixels.x - 1, pixels.y - 1, pixels.x + pixels.w + 1, pixels.y + pixels.h + 1};
}

void DrawListRenderer::DrawCommandAt(const DrawCommand& command, const Letterbox& letterbox,
                                     double now, Log& log) {
  Clip(command, letterbox);
  switch (command.kind) {
    case DrawKind::Fill:
      Fill(command, letterbox, command.color);
      break;
    case DrawKind::Sprite:
      DrawSprite(command, letterbox, log);
      break;
    case DrawKind::Text:
      DrawText(command, letterbox, now);
      break;
  }
}

void DrawListRenderer::Clip(const DrawCommand& command, const Letterbox& letterbox) {
  // Saves the SDL call when the clip stays the same; the rectangles are compared only while
  // clipping is on.
  if (command.clipped == clipping_ && (!clipping_ || command.clip == clip_)) return;
  clipping_ = command.clipped;
  clip_ = command.clip;
  Rect area = area_;
  if (clipping_) area = Intersect(area, letterbox.ToOutput(clip_));
  const SDL_Rect pixels = Pixels(area);
  // An empty clip rectangle would mean "no clipping" to SDL.
  const SDL_Rect nothing{-1, -1, 1, 1};
  SDL_RenderSetClipRect(renderer_, pixels.w > 0 && pixels.h > 0 ? &pixels : &nothing);
}

void DrawListRenderer::Copy(SDL_Texture* texture, const Rect& output, const DrawCommand& command,
                            Color color) {
  // SDL keeps these values on the texture, so they are set for each copy lest an earlier command's
  // tint remain.
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
  const SDL_FRect target{output.x, output.y, output.width, output.height};
  // CopyScaled can neither turn nor mirror, so those cases go straight to SDL, where the null
  // centre means turning about the middle of the target.
  if (command.rotation == 0 && !command.flipX) {
    CopyScaled(texture, output, color);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, command.rotation, nullptr,
                      command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

void DrawListRenderer::CopyScaled(SDL_Texture* texture, const Rect& output, Color tint) {
  if (!scaled_) {
    const SDL_FRect target{output.x, output.y, output.width, output.height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
    return;
  }
  // Whole pixels with edges rounded, so that neighbours still meet.
  const int left = static_cast<int>(std::lround(output.x));
  const int top = static_cast<int>(std::lround(output.y));
  // The size is the difference of the rounded edges: x 10.4 with width 5.2 gives edges 10 and 16,
  // so width 6, and a neighbour that starts at 15.6 begins at 16 without a gap.
  const SDL_Rect target{left, top, static_cast<int>(std::lround(output.x + output.width)) - left,
                        static_cast<int>(std::lround(output.y + output.height)) - top};
  if (target.w <= 0 || target.h <= 0) return;
  if (texture == white_.get()) {
    // A fill: clipped exactly as a rectangle, where a pixel stretched and
    // clipped could lose its last row.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a));
    SDL_RenderFillRect(renderer_, &target);
    return;
  }
  SDL_Texture* copy = scaled_->At(texture, target.w, target.h, now_);
  if (copy == nullptr) copy = texture;  // drawn scaled, seams and all, rather than not at all
  // A scaled copy is a texture of its own and does not take the tint set on the original, so the
  // tint is set on whichever one is drawn.
  SDL_SetTextureColorMod(copy, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(copy, Byte(tint.a));
  SDL_RenderCopy(renderer_, copy, nullptr, &target);
}

void DrawListRenderer::Fill(const DrawCommand& command, const Letterbox& letterbox, Color color) {
  Copy(white_.get(), letterbox.ToOutput(command.rect), command, color);
}

// Measures the plain sprite even when its silhouette, greyed or glowing form is drawn. Bounds and
// the drawing routines both call this, which keeps their rectangles alike.
Rect DrawListRenderer::SpriteArea(const DrawCommand& command, const Letterbox& letterbox,
                                  Log& log) {
  SDL_Texture* sprite = sprites_.Get(command.content, log);
  int width = 0;
  int height = 0;
  if (sprite != nullptr) SDL_QueryTexture(sprite, nullptr, nullptr, &width, &height);
  if (command.glow) {
    // Without the sprite's size the reach cannot be converted to logical units; DrawGlow draws
    // nothing for the empty area.
    if (width <= 0 || height <= 0) return {};
    // The halo's canvas is the sprite's grown by the reach, in the sprite's pixels.
    const float reachX = command.rect.width * SpriteCache::kGlowReach / static_cast<float>(width);
    // A sprite 50 pixels high shown 100 units high has 2 units to a pixel, so the halo extends by
    // twice kGlowReach above and below.
    const float reachY = command.rect.height * SpriteCache::kGlowReach / static_cast<float>(height);
    return letterbox.ToOutput({command.rect.x - reachX, command.rect.y - reachY,
                               command.rect.width + 2 * reachX, command.rect.height + 2 * reachY});
  }
  // A sprite that cannot be loaded fills its whole rectangle.
  if (sprite == nullptr || !command.preserveAspect) return letterbox.ToOutput(command.rect);
  return letterbox.ToOutput(Fit(command.rect, width, height));
}

void DrawListRenderer::DrawSprite(const DrawCommand& command, const Letterbox& letterbox,
                                  Log& log) {
  // Glow takes precedence over the other two forms, and silhouette over greyed.
  if (command.glow) {
    DrawGlow(command, letterbox, log);
    return;
  }
  SDL_Texture* texture = command.silhouette ? sprites_.GetSilhouette(command.content, log)
                         : command.greyed   ? sprites_.GetGreyed(command.content, log)
                                            : sprites_.Get(command.content, log);
  if (texture == nullptr) {
    Fill(command, letterbox,
         {kMissingSprite.r, kMissingSprite.g, kMissingSprite.b, command.color.a});
    return;
  }
  Copy(texture, SpriteArea(command, letterbox, log), command, command.color);
}

void DrawListRenderer::DrawGlow(const DrawCommand& command, const Letterbox& letterbox, Log& log) {
  SDL_Texture* halo = sprites_.GetGlow(command.content, log);
  // Unlike a missing sprite, a missing halo gets no placeholder.
  if (halo == nullptr) return;
  const Rect area = SpriteArea(command, letterbox, log);
  if (area.width <= 0 || area.height <= 0) return;
  Copy(halo, area, command, command.color);
}

// Divides the texture's pixel size by the scale to get logical units, shrinks and aligns the block
// in those, then converts it back to output pixels. The scale must not be zero.
DrawListRenderer::TextPlace DrawListRenderer::PlaceText(const DrawCommand& command,
                                                        const TextTexture& text,
                                                        const Letterbox& letterbox) const {
  const float scale = letterbox.scale();
  float width = static_cast<float>(text.width) / scale;
  float height = static_cast<float>(text.height) / scale;
  // The layout fitted the text in logical units; drawn at a small size its
  // glyphs may come out a pixel or two wider, which must not leave the box.
  // A wrapped text was broken into lines that fit the box's width, which
  // holds for it too; its height may pass the box.
  float shrink = 1;
  // Best fit obeys both sides: a 110 by 20 text in a 100 by 40 box shrinks to 100/110, about 0.91.
  // The 1 in the list keeps small text from being enlarged.
  if (command.bestFit && width > 0 && height > 0)
    shrink = std::min({1.0f, command.rect.width / width, command.rect.height / height});
  else if (command.wrap && width > 0)
    shrink = std::min(1.0f, command.rect.width / width);
  width *= shrink;
  height *= shrink;
  const Rect output =
      letterbox.ToOutput(PlaceBlock(command.rect, width, height, command.alignment));
  // The flag tells DrawText to scale the texture instead of copying it pixel for pixel.
  if (shrink < 1) return {output, true};
  // Whole pixels, one texel each: glyphs stay sharp.
  return {{std::round(output.x), std::round(output.y), static_cast<float>(text.width),
           static_cast<float>(text.height)},
          false};
}

void DrawListRenderer::DrawText(const DrawCommand& command, const Letterbox& letterbox,
                                double now) {
  const TextTexture& text = texts_.Get(command, letterbox.scale(), now);
  if (!text.texture) return;
  const TextPlace place = PlaceText(command, text, letterbox);
  SDL_SetTextureAlphaMod(text.texture.get(), Byte(command.color.a));
  if (place.shrunk) {
    // The tint is white so that only the alpha changes, as in the unscaled copy below.
    CopyScaled(text.texture.get(), place.output, {1, 1, 1, command.color.a});
    return;
  }
  // PlaceText has already rounded this position, so the casts drop no fraction.
  const SDL_Rect target{static_cast<int>(place.output.x), static_cast<int>(place.output.y),
                        text.width, text.height};
  SDL_RenderCopy(renderer_, text.texture.get(), nullptr, &target);
}

}  // namespace engine::sdl
