#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ColorMarkup.h"
#include "platform/sdl/TextLayout.h"

namespace engine::sdl {
namespace {

std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color color) {
  return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

}  // namespace

const TextTexture& TextRenderer::Get(const DrawCommand& text, float scale, double now) {
  Key key{text.content,       text.fontSize,      Byte(text.color.r),
          Byte(text.color.g), Byte(text.color.b), text.wrap ? text.rect.width : 0.0f,
          text.bold,          text.alignment,     scale};
  return cache_.Get(key, now, [&] { return Build(key); });
}

TextTexture TextRenderer::Build(const Key& key) const {
  TTF_Font* font = fonts_.Get(static_cast<int>(std::lround(key.fontSize * key.scale)), key.bold);
  if (font == nullptr) return {};
  const Color base = Color::FromBytes(key.r, key.g, key.b);
  const std::vector<TextLine> lines = LayOutText(
      ParseColorMarkup(key.text, base), key.wrapWidth * key.scale, [font](std::string_view piece) {
        int width = 0;
        TTF_SizeUTF8(font, std::string(piece).c_str(), &width, nullptr);
        return static_cast<float>(width);
      });
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  const int width = static_cast<int>(std::ceil(widest));
  const int lineSkip = TTF_FontLineSkip(font);
  const int height = lineSkip * static_cast<int>(lines.size());
  if (width <= 0 || height <= 0) return {};

  SurfaceHandle canvas(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return {};
  const float share = HorizontalShare(key.alignment);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const float lineStart = (static_cast<float>(width) - line.width) * share;
    for (const LinePiece& piece : line.pieces) {
      SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font, piece.text.c_str(), ToSdl(piece.color)));
      if (!glyphs) continue;
      // Copied, not blended: pieces sit side by side on a clear canvas, and
      // blending onto clear pixels would darken the glyphs' soft edges.
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
      SDL_Rect at{static_cast<int>(std::lround(lineStart + piece.x)),
                  static_cast<int>(i) * lineSkip, glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
    }
  }
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {std::move(texture), width, height};
}

}  // namespace engine::sdl
