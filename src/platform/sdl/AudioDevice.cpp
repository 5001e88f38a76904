/*
 * Opens the mixer once and splits its channels in two: the lowest are reserved for loops and
 * handed out through loopBusy_, the rest are left to the mixer to pick for effects. Both kinds of
 * play fetch their sound through Clip, which caches successes and failures alike. When opening
 * fails, open_ stays false and every later call returns at once.
 */
#include "platform/sdl/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SoundLibraryQuiet.h"

namespace engine::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;

// Maps 0 to 1 onto the mixer's integer scale, clamping first: 0.5 gives 64 of 128, and 1.7 gives
// 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice::AudioDevice(std::filesystem::path contentDir, Log& log)
    : contentDir_(std::move(contentDir)), loopBusy_(kLoopChannels, false) {
  QuietSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Warning(std::string("no sound: the audio system does not start (") + SDL_GetError() +
                "); the game plays silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // what fails here only limits the formats
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
    log.Warning(std::string("no sound: the audio device does not open (") + Mix_GetError() +
                "); the game plays silently");
    // Undone here because the destructor does nothing while open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kLoopChannels + kEffectChannels);
  // Keeps channels 0 to 7 out of the mixer's own choice, so that effects asking for any free
  // channel get 8 to 31 and cannot take a loop's place.
  Mix_ReserveChannels(kLoopChannels);
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  // Playback stops before the chunks are freed, since a playing channel still reads its chunk, and
  // the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::Clip(const std::string& clip, const Warn& warn) {
  if (auto found = clips_.find(clip); found != clips_.end()) return found->second;
  const std::filesystem::path path = contentDir_ / clip;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr && warn)
    warn("the sound " + path.string() + " cannot be loaded (" + Mix_GetError() +
         "); it stays silent");
  // A failed load is stored as null too, so later requests neither read the disk nor warn again.
  clips_.emplace(clip, chunk);
  return chunk;
}

void AudioDevice::PlayEffect(const std::string& clip, float volume, const Warn& warn) {
  if (!open_) return;
  Mix_Chunk* chunk = Clip(clip, warn);
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // The channel is known only once the effect has started. Its volume must be set each time,
  // because a channel keeps the volume of its previous sound.
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

int AudioDevice::StartLoop(const std::string& clip, float volume, const Warn& warn) {
  if (!open_) return -1;
  Mix_Chunk* chunk = Clip(clip, warn);
  if (chunk == nullptr) return -1;
  const auto free = std::find(loopBusy_.begin(), loopBusy_.end(), false);
  if (free == loopBusy_.end()) {
    if (warn) warn("no channel left for the looping sound " + clip + "; it stays silent");
    return -1;
  }
  const int channel = static_cast<int>(free - loopBusy_.begin());
  // Set before playing, so the loop does not begin at the volume left by the channel's last user.
  Mix_Volume(channel, MixerVolume(volume));
  // Here -1 means repeat without end. The channel is marked busy only after the start succeeds, so
  // a failure leaves it available.
  if (Mix_PlayChannel(channel, chunk, -1) < 0) return -1;
  *free = true;
  return channel;
}

void AudioDevice::StopLoop(int channel) {
  // The range check matters for -1, which StartLoop returns on failure: the mixer would take it as
  // all channels and silence everything.
  if (!open_ || channel < 0 || channel >= kLoopChannels) return;
  Mix_HaltChannel(channel);
  loopBusy_[static_cast<std::size_t>(channel)] = false;
}

void AudioDevice::SetLoopVolume(int channel, float volume) {
  if (!open_ || channel < 0 || channel >= kLoopChannels) return;
  Mix_Volume(channel, MixerVolume(volume));
}

bool AudioDevice::Playing(int channel) const {
  // Negative channels are refused because the mixer answers -1 with the number of channels
  // playing.
  return open_ && channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine::sdl
