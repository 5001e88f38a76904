#pragma once

#include <SDL.h>

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DrawCommand.h"
#include "platform/sdl/ExpiringCache.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextKey.h"
#include "platform/sdl/TextLayout.h"

namespace engine::sdl {

// How a text command comes out, in logical units: the font size it takes
// (smaller than asked for when it fits itself), its lines, and the block
// they make as drawn at a scale (the widest line and the lines' height, the
// best-fit squeeze of the drawing included).
struct MeasuredText {
  float fontSize = 0;
  std::vector<std::string> lines;
  Vector2 size;
};

// A text drawn once into a texture, `width` x `height` output pixels.
struct TextTexture {
  TextureHandle texture;  // null for a text that shows nothing
  int width = 0;
  int height = 0;
};

// Draws texts into textures and keeps them while they are used, so that a
// text that does not change is not drawn again every frame.
class TextRenderer {
 public:
  // Textures unused for this long are let go.
  static constexpr double kKeepSeconds = 3;

  // `renderer` may be null for a renderer that only measures.
  TextRenderer(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

  // Line breaks and best fit are worked out with the font at this many
  // pixels per logical unit, whatever the window's scale, so that they come
  // out the same in every window; fine enough that a glyph's rounding to
  // whole pixels hardly moves a width.
  static constexpr float kLayoutScale = 4;

  // The texture of a text command at `scale` output pixels per logical unit:
  // its colour markup applied, its lines wrapped to the rectangle's width
  // when it wraps and aligned to one another, its size shrunk to fit the
  // rectangle when it fits itself; the command's alpha is not in it (set it
  // when drawing). The lines are those of the logical layout at every
  // scale. Made once for each text, size, colour, box, weight, alignment
  // and scale, and reused while used.
  const TextTexture& Get(const DrawCommand& text, float scale, double now);
  // What Get would draw for `text` at `scale`, measured without drawing.
  MeasuredText Measure(const DrawCommand& text, float scale) const;
  // Lets go of the textures not used for kKeepSeconds.
  void Evict(double now) { cache_.Evict(now); }
  // Textures lost with the renderer's device must be made again.
  void Clear() { cache_.Clear(); }

  // Text textures made so far, and kept now.
  std::size_t builtCount() const { return cache_.madeCount(); }
  std::size_t cachedCount() const { return cache_.size(); }

 private:
  using Key = TextKey;

  // The lines of `key`'s text in logical units, and the font size they take.
  struct Layout {
    float fontSize = 0;
    std::vector<TextLine> lines;
  };
  Layout LayOut(const Key& key) const;
  std::vector<TextLine> LinesAt(const Key& key, float fontSize, float& lineHeight) const;
  TextTexture Build(const Key& key) const;

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  ExpiringCache<Key, TextTexture> cache_{kKeepSeconds};
};

}  // namespace engine::sdl
