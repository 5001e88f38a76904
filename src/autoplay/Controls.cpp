#include "autoplay/Controls.h"

#include "platform/Engine.h"

namespace autoplay {
namespace {

// How long a look that found nothing in view holds.
constexpr double kLookAgainSeconds = 30;

// Gone, or renamed (rows are renamed as they are laid out again).
bool AnyGone(const std::vector<engine::ObjectHandle>& objects, const std::string& name) {
  for (const engine::ObjectHandle& object : objects)
    if (!object || object.get()->name() != name) return true;
  return false;
}

bool AnyActive(const std::vector<engine::ObjectHandle>& objects) {
  for (const engine::ObjectHandle& object : objects)
    if (object && object.get()->activeInHierarchy()) return true;
  return false;
}

}  // namespace

const Controls::Known& Controls::Objects(engine::Engine& engine, const std::string& name,
                                         double second) {
  Known& known = known_[name];
  const bool stale = known.lookedAt < 0 || AnyGone(known.objects, name) ||
                     (!AnyActive(known.objects) && second - known.lookedAt >= kLookAgainSeconds);
  if (!stale) return known;
  known.objects.clear();
  engine.VisitObjects([&](engine::GameObject& object) {
    if (object.name() == name) known.objects.emplace_back(&object);
    return true;
  });
  known.lookedAt = second;
  return known;
}

engine::GameObject* Controls::Find(engine::Engine& engine, const std::string& path, double second) {
  const std::size_t slash = path.find('/');
  const Known& known = Objects(engine, path.substr(0, slash), second);
  engine::GameObject* start = nullptr;
  for (const engine::ObjectHandle& handle : known.objects) {
    engine::GameObject* object = handle.get();
    if (object == nullptr) continue;
    if (object->activeInHierarchy()) {
      start = object;
      break;
    }
    if (start == nullptr) start = object;
  }
  if (start == nullptr || slash == std::string::npos) return start;
  return start->FindPath(path.substr(slash + 1));
}

}  // namespace autoplay
