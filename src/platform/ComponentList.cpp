#include "platform/ComponentList.h"

#include <algorithm>
#include <cassert>

#include "platform/Component.h"

namespace engine {

void ComponentList::Add(Component& component, bool due) {
  assert((entries_.empty() || entries_.back().order < component.registrationOrder_) &&
         "components are listed in registration order");
  entries_.push_back({component.registrationOrder_, &component, due});
}

ComponentList::Entry* ComponentList::Find(const Component& component) {
  const std::uint64_t order = component.registrationOrder_;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                             [](const Entry& e, std::uint64_t o) { return e.order < o; });
  if (it == entries_.end() || it->component != &component) return nullptr;
  return &*it;
}

void ComponentList::Remove(const Component& component) {
  Entry* entry = Find(component);
  if (entry == nullptr) return;
  entry->component = nullptr;
  entry->due = false;
  ++holes_;
}

void ComponentList::SetDue(const Component& component, bool due) {
  if (Entry* entry = Find(component)) entry->due = due;
}

void ComponentList::Compact() {
  if (holes_ == 0 || holes_ * 2 < entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  holes_ = 0;
}

}  // namespace engine
