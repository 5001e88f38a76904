/*
 * Turns text commands into textures in two stages. LayOut settles the font size and line breaks
 * with a font at the fixed layout scale, then Build draws those lines with a font sized for the
 * output scale. Both read the text's settings from a TextKey, so a new setting that affects the
 * picture must be added to the key as well. Get goes through the expiring cache, while Measure
 * repeats the layout on each call and adds up widths without drawing.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ColorMarkup.h"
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
  const Key key = Key::Of(text, scale);
  return cache_.Get(key, now, [&] { return Build(key); });
}

MeasuredText TextRenderer::Measure(const DrawCommand& text, float scale) const {
  const Key key = Key::Of(text, scale);
  const Layout layout = LayOut(key);
  MeasuredText measured;
  measured.fontSize = layout.fontSize;
  TTF_Font* font = fonts_.Get(static_cast<int>(std::lround(layout.fontSize * scale)), key.bold);
  // Without a font or lines the result still carries the font size, with no lines and a zero size.
  // The scale check also guards the divisions below.
  if (font == nullptr || layout.lines.empty() || scale <= 0) return measured;
  int widest = 0;
  for (const TextLine& line : layout.lines) {
    std::string whole;
    int width = 0;
    for (const LinePiece& piece : line.pieces) {
      int pieceWidth = 0;
      TTF_SizeUTF8(font, piece.text.c_str(), &pieceWidth, nullptr);
      width += pieceWidth;
      whole += piece.text;
    }
    widest = std::max(widest, width);
    measured.lines.push_back(std::move(whole));
  }
  const float lines = static_cast<float>(layout.lines.size());
  measured.size = {static_cast<float>(widest) / scale,
                   static_cast<float>(TTF_FontLineSkip(font)) * lines / scale};
  // As DrawListRenderer::DrawText squeezes a best-fitting or wrapped text into its box.
  float shrink = 1;
  // A block of 120 x 40 in a best-fit box of 100 x 50 shrinks by 100 / 120, to about 100 x 33. A
  // text that only wraps is held to the width alone.
  if (text.bestFit && measured.size.x > 0 && measured.size.y > 0)
    shrink =
        std::min({1.0f, text.rect.width / measured.size.x, text.rect.height / measured.size.y});
  else if (text.wrap && measured.size.x > 0)
    shrink = std::min(1.0f, text.rect.width / measured.size.x);
  measured.size = {measured.size.x * shrink, measured.size.y * shrink};
  return measured;
}

std::vector<TextLine> TextRenderer::LinesAt(const Key& key, float fontSize,
                                            float& lineHeight) const {
  const int pixels = std::clamp(static_cast<int>(std::lround(fontSize * kLayoutScale)),
                                FontSet::kSmallestSize, FontSet::kLargestSize);
  TTF_Font* font = fonts_.Get(pixels, key.bold);
  lineHeight = 0;
  if (font == nullptr || fontSize <= 0) return {};
  // Taken from the pixel size really used, after rounding and clamping, so that widths convert
  // back to logical units correctly: 40 pixels for size 10 is 4 per unit.
  const float perUnit = static_cast<float>(pixels) / fontSize;
  lineHeight = static_cast<float>(TTF_FontLineSkip(font)) / perUnit;
  const Color base = Color::FromBytes(key.r, key.g, key.b);
  std::vector<TextRun> runs = ParseColorMarkup(key.text, base);
  // Greyed after the markup is parsed, so that colours set inside the text turn grey as well.
  if (key.greyed)
    for (TextRun& run : runs) run.color = Greyed(run.color);
  return LayOutText(runs, key.wrapWidth, [font, perUnit](std::string_view piece) {
    int width = 0;
    // Copied into a string because SDL_ttf needs a terminating zero, which a string_view does not
    // promise.
    TTF_SizeUTF8(font, std::string(piece).c_str(), &width, nullptr);
    return static_cast<float>(width) / perUnit;
  });
}

TextRenderer::Layout TextRenderer::LayOut(const Key& key) const {
  Layout layout;
  float lineHeight = 0;
  layout.fontSize = key.fontSize;
  if (key.fitWidth > 0 || key.fitHeight > 0) {
    layout.fontSize =
        BestFitSize(key.fontSize, key.minFontSize, {key.fitWidth, key.fitHeight}, [&](float size) {
          // LinesAt also sets lineHeight for this size, so it has to run before the height is
          // worked out below.
          const std::vector<TextLine> lines = LinesAt(key, size, lineHeight);
          float widest = 0;
          for (const TextLine& line : lines) widest = std::max(widest, line.width);
          return Vector2{widest, lineHeight * static_cast<float>(lines.size())};
        });
  }
  // Laid out once more at the chosen size, as the lines tried during the search are not kept.
  layout.lines = LinesAt(key, layout.fontSize, lineHeight);
  return layout;
}

TextTexture TextRenderer::Build(const Key& key) const {
  const Layout layout = LayOut(key);
  TTF_Font* font = fonts_.Get(static_cast<int>(std::lround(layout.fontSize * key.scale)), key.bold);
  if (font == nullptr || layout.lines.empty()) return {};
  auto measure = [font](const std::string& piece) {
    int width = 0;
    TTF_SizeUTF8(font, piece.c_str(), &width, nullptr);
    return width;
  };
  // The logical lines, each measured again in the font it is drawn with:
  // the breaks stay where the layout put them, the glyphs sit as this size
  // spaces them.
  std::vector<int> lineWidths;
  int widest = 0;
  for (const TextLine& line : layout.lines) {
    int width = 0;
    for (const LinePiece& piece : line.pieces) width += measure(piece.text);
    lineWidths.push_back(width);
    widest = std::max(widest, width);
  }
  const int lineSkip = TTF_FontLineSkip(font);
  const int height = lineSkip * static_cast<int>(layout.lines.size());
  if (widest <= 0 || height <= 0) return {};

  // A new surface starts with its pixels zeroed, so whatever no glyph covers stays transparent.
  SurfaceHandle canvas(
      SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) return {};
  const float share = HorizontalShare(key.alignment);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    // The line's free room is split by the alignment: with a widest line of 100, a line of 60 and
    // a share of 0.5, it starts at x = 20.
    int x = static_cast<int>(std::lround(static_cast<float>(widest - lineWidths[i]) * share));
    for (const LinePiece& piece : layout.lines[i].pieces) {
      SurfaceHandle glyphs(TTF_RenderUTF8_Blended(font, piece.text.c_str(), ToSdl(piece.color)));
      // The advance comes from measuring, not from the glyph surface, so x matches the line widths
      // above and still moves on when a piece renders to nothing.
      const int advance = measure(piece.text);
      if (glyphs) {
        // Copied, not blended: pieces sit side by side on a clear canvas, and
        // blending onto clear pixels would darken the glyphs' soft edges.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{x, static_cast<int>(i) * lineSkip, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
      }
      x += advance;
    }
  }
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {std::move(texture), widest, height};
}

}  // namespace engine::sdl
