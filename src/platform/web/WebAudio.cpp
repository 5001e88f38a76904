#include "platform/web/WebAudio.h"

#include "platform/web/PageBridge.h"

namespace engine::web {
namespace {

// Ids go on counting across engines: a source of an engine torn down never
// shares one with a source of the next.
int nextId = 1;

}  // namespace

WebAudio::~WebAudio() {
  for (const auto& [source, id] : ids_) page::StopSound(id);
}

int WebAudio::IdOf(const AudioSource& source) {
  const auto found = ids_.find(&source);
  if (found != ids_.end()) return found->second;
  const int id = nextId++;
  ids_.emplace(&source, id);
  return id;
}

void WebAudio::Play(const AudioSource& source, const std::string& clip, float volume, bool loop) {
  page::PlaySound(IdOf(source), clip, volume, loop);
}

void WebAudio::Stop(const AudioSource& source) {
  const auto found = ids_.find(&source);
  if (found == ids_.end()) return;
  page::StopSound(found->second);
  ids_.erase(found);
}

void WebAudio::SetVolume(const AudioSource& source, float volume) {
  const auto found = ids_.find(&source);
  if (found != ids_.end()) page::SetSoundVolume(found->second, volume);
}

}  // namespace engine::web
