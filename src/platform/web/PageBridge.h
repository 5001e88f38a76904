#pragma once

#include <optional>
#include <string>

#include "platform/RectTransform.h"
#include "platform/Vector.h"

// The calls into the page's JavaScript (web/game.js, the object `Grove`):
// the one place where the C++ of the browser build reaches the page. Sizes
// and positions are the canvas's pixels unless named otherwise.
namespace engine::web::page {

// How a sprite is drawn: as it is, its shape in the colour alone, in greys,
// or as a soft halo of its shape (the rectangle being the sprite's own).
enum class SpriteStyle { Plain = 0, Silhouette = 1, Greyed = 2, Glow = 3 };
// How far a halo reaches past its sprite, in the picture's own pixels (the
// page's GLOW_REACH).
inline constexpr float kGlowReach = 10;

// Starts a picture, drawn over what the canvas shows; EndPicture ends it.
void BeginPicture();
void EndPicture();
// Paints `area` black, the clip lifted: an area drawn again starts from it.
void Clear(const Rect& area);
// Clips what follows to `area`, or lifts the clip when `on` is false.
void Clip(bool on, const Rect& area);
void Fill(const Rect& area, Color color, float rotationDegrees);
// Draws the content picture `path` (tinted by the colour's red, green and
// blue, its alpha the opacity); false when the picture has not arrived yet
// (the page asks for a new picture once it has).
bool Sprite(const std::string& path, const Rect& area, Color color, float rotationDegrees,
            bool flipX, SpriteStyle style, bool preserveAspect);
// The size of the content picture `path` in its own pixels: 0 x 0 when it
// cannot be loaded, nullopt while it is on its way (asking sends for it).
struct PictureSize {
  int width = 0;
  int height = 0;
};
std::optional<PictureSize> SizeOfPicture(const std::string& path);
// Text at `x` with its line's top at `y`, `pixels` high (the em), in DejaVu Sans.
void Text(const std::string& text, float x, float y, float pixels, bool bold, Color color);
// The advance of `text` at `pixels`, in pixels.
float MeasureText(const std::string& text, float pixels, bool bold);
// The distance from one line's top to the next at `pixels`.
float LineHeight(float pixels, bool bold);

// Sound: `id` names one audio source of the game.
void PlaySound(int id, const std::string& clip, float volume, bool loop);
void StopSound(int id);
void SetSoundVolume(int id, float volume);

// Writes the data folder's changes to the browser's storage (IndexedDB) in
// one transaction, so that a closed tab keeps the last whole sync. A sync
// asked for while one runs follows it.
void SyncData();
// Whether a sync is under way or waiting.
bool Syncing();
// Offers the file at `path` (in the page's file system) to the player as a
// download named `name`.
void OfferDownload(const std::string& path, const std::string& name);
// Lets the player pick a file to upload, which the page writes to `path`
// (and tells the player it is ready); nothing when the page cannot ask.
void AskForUpload(const std::string& path);
// Tells the page what the runner printed, and that it ended with `status`.
void RunnerDone(int status);

}  // namespace engine::web::page
