#include "autoplay/Controls.h"

#include "platform/Engine.h"

namespace autoplay {
namespace {

// How long a look that found nothing in view holds.
constexpr double kLookAgainSeconds = 30;

// Gone, or renamed (rows are renamed as they are laid out again).
bool AnyGone(const std::vector<engine::ObjectHandle>& objects, std::string_view name) {
  for (const engine::ObjectHandle& object : objects)
    if (!object || object.get()->name() != name) return true;
  return false;
}

bool AnyActive(const std::vector<engine::ObjectHandle>& objects) {
  for (const engine::ObjectHandle& object : objects)
    if (object && object.get()->activeInHierarchy()) return true;
  return false;
}

void Gather(engine::GameObject& object, const auto& visit) {
  visit(object);
  const auto& children = object.children();
  // The walk waits on memory more than it works: the game's frames have
  // pushed the scene out of the cache since the last walk. Asking for the
  // children together lets their loads overlap.
  for (const auto& child : children) {
    __builtin_prefetch(&child->name());
    __builtin_prefetch(&child->children());
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    // The next child's own list of children, while this one's are walked.
    if (i + 1 < children.size()) __builtin_prefetch(children[i + 1]->children().data());
    Gather(*children[i], visit);
  }
}

}  // namespace

std::size_t Controls::SieveBit(std::string_view name) {
  if (name.empty()) return 0;
  const auto first = static_cast<unsigned char>(name.front());
  const auto last = static_cast<unsigned char>(name.back());
  return (name.size() * 131 + first * 31 + last) % kSieveBits;
}

void Controls::WalkForAll(engine::Engine& engine) {
  ++walks_;
  for (auto& [name, known] : known_) {
    known.walked.clear();
    known.walk = walks_;
  }
  const auto visit = [this](engine::GameObject& object) {
    const std::string& name = object.name();
    // The length first: it sits in the object, where a long name's letters
    // would be one more load from memory.
    if (name.size() < kLengths && !lengths_.test(name.size())) return;
    if (!sieve_.test(SieveBit(name))) return;
    const auto it = known_.find(name);
    if (it != known_.end()) it->second.walked.push_back(&object);
  };
  // In the scene walk's order: the active scene, then the objects kept
  // across scene changes, parents before their children.
  for (engine::GameObject* root : engine.Roots()) Gather(*root, visit);
  walkValid_ = true;
}

const Controls::Known& Controls::Objects(engine::Engine& engine, std::string_view name,
                                         double second) {
  auto it = known_.find(name);
  if (it == known_.end()) {
    it = known_.emplace(std::string(name), Known{}).first;
    sieve_.set(SieveBit(name));
    if (name.size() < kLengths) lengths_.set(name.size());
  }
  Known& known = it->second;
  const bool stale = known.lookedAt < 0 || AnyGone(known.objects, name) ||
                     (!AnyActive(known.objects) && second - known.lookedAt >= kLookAgainSeconds);
  if (!stale) return known;
  // A name new since the walk was not gathered by it.
  if (!walkValid_ || known.walk != walks_) WalkForAll(engine);
  known.objects.clear();
  for (engine::GameObject* object : known.walked) known.objects.emplace_back(object);
  known.lookedAt = second;
  return known;
}

engine::GameObject* Controls::Find(engine::Engine& engine, std::string_view path, double second) {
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
  if (start == nullptr || slash == std::string_view::npos) return start;
  return start->FindPath(path.substr(slash + 1));
}

}  // namespace autoplay
