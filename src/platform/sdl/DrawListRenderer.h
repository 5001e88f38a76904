#pragma once

#include <SDL.h>

#include <memory>

#include "platform/DrawCommand.h"
#include "platform/Log.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PixelBox.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace engine::sdl {

// Carries out draw lists on an SDL renderer.
class DrawListRenderer {
 public:
  // Draws with `renderer` from the caches, which must outlive this object
  // and belong to the same renderer.
  DrawListRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& texts);

  // Clears the current render target to black and draws `list` into the
  // logical screen's place given by `letterbox`; nothing reaches the bars.
  // Sprites that cannot be loaded show as magenta boxes (reported to `log`
  // once). `now` (steady seconds) ages the text textures.
  void Draw(const DrawList& list, const Letterbox& letterbox, double now, Log& log);
  // Draws `list` again within `areas` of the current render target alone,
  // each cleared to black first, and leaves the rest of it as it is.
  // `bounds` holds each command's Bounds: a command is drawn only in the
  // areas it reaches.
  void Redraw(const DrawList& list, const std::vector<PixelBox>& bounds,
              const std::vector<PixelBox>& areas, const Letterbox& letterbox, double now, Log& log);
  // The output pixels `command` can paint when drawn into `letterbox`:
  // rotation, halos, texts that spill from their box and clipping included.
  PixelBox Bounds(const DrawCommand& command, const Letterbox& letterbox, double now, Log& log);

 private:
  void DrawCommandAt(const DrawCommand& command, const Letterbox& letterbox, double now, Log& log);
  // The output rectangle of a sprite's picture, or of its halo.
  Rect SpriteArea(const DrawCommand& command, const Letterbox& letterbox, Log& log);
  // Where a text's texture goes, and whether it is drawn shrunk (scaled) or pixel for pixel.
  struct TextPlace {
    Rect output;
    bool shrunk = false;
  };
  TextPlace PlaceText(const DrawCommand& command, const TextTexture& text,
                      const Letterbox& letterbox) const;
  void Fill(const DrawCommand& command, const Letterbox& letterbox, Color color);
  void DrawSprite(const DrawCommand& command, const Letterbox& letterbox, Log& log);
  void DrawGlow(const DrawCommand& command, const Letterbox& letterbox, Log& log);
  void DrawText(const DrawCommand& command, const Letterbox& letterbox, double now);
  void Clip(const DrawCommand& command, const Letterbox& letterbox);
  void Copy(SDL_Texture* texture, const Rect& output, const DrawCommand& command, Color color);
  // Copies `texture` unturned to `output`, scaled to its size, its colours
  // times `tint`.
  void CopyScaled(SDL_Texture* texture, const Rect& output, Color tint);
  void Begin(double now);
  void End(double now);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextRenderer& texts_;
  TextureHandle white_;  // one white pixel: fills are tinted copies of it, so they can turn
  bool clipping_ = false;
  Rect clip_;
  Rect area_;  // output pixels: nothing is drawn outside it
  // Scaled pictures for a renderer that clips scaled copies inexactly; null
  // where the renderer clips them exactly.
  std::unique_ptr<ScaledCopies> scaled_;
  double now_ = 0;
};

}  // namespace engine::sdl
