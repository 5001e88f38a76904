#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// The objects of each tag in the order of the scene walk, active or not, for
// tag searches that run every frame. An object of the tag joining the scenes
// or moving in them drops the list, and the next search walks the scenes to
// build it again; an object leaving is taken out, which keeps the order of
// the rest.
class TagIndex {
 public:
  // The list of `tag`, or null when it has to be built.
  const std::vector<GameObject*>* Find(std::string_view tag) const;
  const std::vector<GameObject*>& Store(std::string_view tag, std::vector<GameObject*> objects);
  void Invalidate(std::string_view tag);
  // Puts `object`, new to the scenes, into the list of its tag (when there is
  // one) after every object but those of `later`, the scene walked last.
  void InsertBefore(GameObject& object, const Scene* later);
  // Puts `object`, new to the scenes, into the list of its tag (when there is
  // one) after every object that `walksBefore` it.
  void InsertInOrder(GameObject& object,
                     const std::function<bool(const GameObject&, const GameObject&)>& walksBefore);
  // Takes `object` out of the list of its current tag.
  void Remove(const GameObject& object);

 private:
  std::map<std::string, std::vector<GameObject*>, std::less<>> lists_;
};

}  // namespace engine
