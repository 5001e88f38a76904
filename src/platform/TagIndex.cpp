/*
 * Caches one ordered object list per tag. Find returning null tells the caller to build the list
 * and Store it; the insertions and Remove then keep an existing list current, and do nothing for a
 * tag without one.
 */
#include "platform/TagIndex.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace engine {

const std::vector<GameObject*>* TagIndex::Find(std::string_view tag) const {
  auto it = lists_.find(tag);
  return it != lists_.end() ? &it->second : nullptr;
}

const std::vector<GameObject*>& TagIndex::Store(std::string_view tag,
                                                std::vector<GameObject*> objects) {
  return lists_.insert_or_assign(std::string(tag), std::move(objects)).first->second;
}

void TagIndex::Invalidate(std::string_view tag) {
  if (auto it = lists_.find(tag); it != lists_.end()) lists_.erase(it);
}

void TagIndex::InsertBefore(GameObject& object, const Scene* later) {
  auto it = lists_.find(object.tag());
  if (it == lists_.end()) return;
  std::vector<GameObject*>& list = it->second;
  // Walks back over the trailing run of `later` objects, so the new one lands just ahead of that
  // run.
  auto at = list.end();
  while (at != list.begin() && (*(at - 1))->scene() == later) --at;
  list.insert(at, &object);
}

void TagIndex::InsertInOrder(
    GameObject& object,
    const std::function<bool(const GameObject&, const GameObject&)>& walksBefore) {
  auto it = lists_.find(object.tag());
  if (it == lists_.end()) return;
  std::vector<GameObject*>& list = it->second;
  // New objects mostly join near the end.
  auto at = list.end();
  while (at != list.begin() && walksBefore(object, **(at - 1))) --at;
  list.insert(at, &object);
}

void TagIndex::Remove(const GameObject& object) {
  // Looks up the tag the object has now, so removal must come before a tag change.
  auto it = lists_.find(object.tag());
  if (it == lists_.end()) return;
  if (auto at = std::find(it->second.begin(), it->second.end(), &object); at != it->second.end())
    it->second.erase(at);
}

}  // namespace engine
