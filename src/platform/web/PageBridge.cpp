/*
 * Carries calls from C++ to the page's JavaScript in two layers: EM_JS functions that take only
 * numbers and C string pointers, and the page functions that unpack rectangles, colours, strings
 * and flags into them. Nothing is kept on this side, so text widths, picture sizes and whether a
 * sprite was drawn are asked of the page at each call.
 */
#include "platform/web/PageBridge.h"

#include <emscripten.h>

// Each body hands its call to the page's `Grove` (web/game.js), which holds
// the canvas, the pictures, the fonts, the sounds and the storage.

EM_JS(void, gw_begin_picture, (), { Grove.beginPicture(); });
EM_JS(void, gw_end_picture, (), { Grove.endPicture(); });
EM_JS(void, gw_clear, (float x, float y, float w, float h), { Grove.clear(x, y, w, h); });
// The path arrives as an address in the module's memory; UTF8ToString makes a JavaScript string of
// it during the call, so the caller's buffer need not outlive it.
EM_JS(int, gw_picture_size, (const char* path), { return Grove.pictureSize(UTF8ToString(path)); });
EM_JS(void, gw_clip, (int on, float x, float y, float w, float h), { Grove.clip(on, x, y, w, h); });
EM_JS(void, gw_fill,
      (float x, float y, float w, float h, float r, float g, float b, float a, float rotation),
      { Grove.fill(x, y, w, h, r, g, b, a, rotation); });
// The result crosses as an int: a JavaScript true becomes 1, while false or a missing return value
// becomes 0, which Sprite reports as not drawn.
EM_JS(int, gw_sprite,
      (const char* path, float x, float y, float w, float h, float r, float g, float b, float a,
       float rotation, int flip, int style, int aspect),
      {
        return Grove.sprite(UTF8ToString(path), x, y, w, h, r, g, b, a, rotation, flip, style,
                            aspect);
      });
EM_JS(void, gw_text,
      (const char* text, float x, float y, float px, int bold, float r, float g, float b, float a),
      { Grove.text(UTF8ToString(text), x, y, px, bold, r, g, b, a); });
EM_JS(float, gw_measure_text, (const char* text, float px, int bold),
      { return Grove.measureText(UTF8ToString(text), px, bold); });
EM_JS(float, gw_line_height, (float px, int bold), { return Grove.lineHeight(px, bold); });
EM_JS(void, gw_play_sound, (int id, const char* clip, float volume, int loop),
      { Grove.playSound(id, UTF8ToString(clip), volume, loop); });
EM_JS(void, gw_stop_sound, (int id), { Grove.stopSound(id); });
EM_JS(void, gw_sound_volume, (int id, float volume), { Grove.setSoundVolume(id, volume); });
EM_JS(void, gw_sync_data, (), { Grove.syncData(); });
EM_JS(int, gw_syncing, (), { return Grove.syncing() ? 1 : 0; });
EM_JS(void, gw_offer_download, (const char* path, const char* name),
      { Grove.offerDownload(UTF8ToString(path), UTF8ToString(name)); });
EM_JS(void, gw_ask_for_upload, (const char* path), { Grove.askForUpload(UTF8ToString(path)); });
EM_JS(void, gw_runner_done, (int status), { Grove.runnerDone(status); });

namespace engine::web::page {

void BeginPicture() {
  gw_begin_picture();
}

void EndPicture() {
  gw_end_picture();
}

void Clear(const Rect& area) {
  gw_clear(area.x, area.y, area.width, area.height);
}

std::optional<PictureSize> SizeOfPicture(const std::string& path) {
  // The page packs both sides in one number: pictures are far below 65536
  // pixels a side.
  const int packed = gw_picture_size(path.c_str());
  // A negative number means the picture is still on its way, while 0 unpacks to 0 x 0, the answer
  // for one that cannot be loaded.
  if (packed < 0) return std::nullopt;
  // The width is in the upper 16 bits, the height in the lower: 640 x 480 comes as 41943520, and
  // 41943520 >> 16 is 640 with 480 left over. The width has to stay below 32768, as the sign bit
  // is taken by the negative answer.
  return PictureSize{packed >> 16, packed & 0xFFFF};
}

void Clip(bool on, const Rect& area) {
  gw_clip(on ? 1 : 0, area.x, area.y, area.width, area.height);
}

void Fill(const Rect& area, Color color, float rotationDegrees) {
  gw_fill(area.x, area.y, area.width, area.height, color.r, color.g, color.b, color.a,
          rotationDegrees);
}

bool Sprite(const std::string& path, const Rect& area, Color color, float rotationDegrees,
            bool flipX, SpriteStyle style, bool preserveAspect) {
  // The style crosses as its number, so the values of SpriteStyle are a contract with the page's
  // script and must change on both sides together.
  return gw_sprite(path.c_str(), area.x, area.y, area.width, area.height, color.r, color.g, color.b,
                   color.a, rotationDegrees, flipX ? 1 : 0, static_cast<int>(style),
                   preserveAspect ? 1 : 0) != 0;
}

void Text(const std::string& text, float x, float y, float pixels, bool bold, Color color) {
  gw_text(text.c_str(), x, y, pixels, bold ? 1 : 0, color.r, color.g, color.b, color.a);
}

// The width is in the same pixels as the size passed in; a caller working in logical units, as
// CanvasTexts does, has to divide it back.
float MeasureText(const std::string& text, float pixels, bool bold) {
  return gw_measure_text(text.c_str(), pixels, bold ? 1 : 0);
}

float LineHeight(float pixels, bool bold) {
  return gw_line_height(pixels, bold ? 1 : 0);
}

void PlaySound(int id, const std::string& clip, float volume, bool loop) {
  gw_play_sound(id, clip.c_str(), volume, loop ? 1 : 0);
}

void StopSound(int id) {
  gw_stop_sound(id);
}

void SetSoundVolume(int id, float volume) {
  gw_sound_volume(id, volume);
}

// Gives no result; Syncing is how the C++ side learns whether the writing is still going on.
void SyncData() {
  gw_sync_data();
}

bool Syncing() {
  return gw_syncing() != 0;
}

void OfferDownload(const std::string& path, const std::string& name) {
  gw_offer_download(path.c_str(), name.c_str());
}

void AskForUpload(const std::string& path) {
  gw_ask_for_upload(path.c_str());
}

void RunnerDone(int status) {
  gw_runner_done(status);
}

}  // namespace engine::web::page
