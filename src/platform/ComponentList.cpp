#include "platform/ComponentList.h"

#include <algorithm>
#include <cassert>

#include "platform/Component.h"

namespace engine {
namespace {
constexpr std::size_t npos = static_cast<std::size_t>(-1);
}  // namespace

void ComponentList::Add(Component& component, bool due) {
  assert((entries_.empty() || entries_.back().order < component.registrationOrder_) &&
         "components are listed in registration order");
  entries_.push_back({component.registrationOrder_, &component});
  if (dueBits_.size() * kBits < entries_.size()) dueBits_.push_back(0);
  SetBit(entries_.size() - 1, due);
}

std::size_t ComponentList::Find(const Component& component) const {
  const std::uint64_t order = component.registrationOrder_;
  if (entries_.empty() || order > entries_.back().order) return npos;
  // The orders after the entry are distinct and at most the last one, so
  // there are at most (last - order) of them: the entry sits no earlier
  // than that many places from the end. In the list of every component,
  // that is exactly the place of one registered since the last Compact,
  // as are most of those removed (numbers, souls), instead of a search of
  // the whole list.
  const std::uint64_t after = entries_.back().order - order;
  const std::size_t earliest =
      after < entries_.size() ? entries_.size() - 1 - static_cast<std::size_t>(after) : 0;
  auto it = entries_.begin() + static_cast<std::ptrdiff_t>(earliest);
  if (it->order != order)
    it = std::lower_bound(it, entries_.end(), order,
                          [](const Entry& e, std::uint64_t o) { return e.order < o; });
  if (it == entries_.end() || it->component != &component) return npos;
  return static_cast<std::size_t>(it - entries_.begin());
}

void ComponentList::SetBit(std::size_t i, bool on) {
  const std::uint64_t bit = std::uint64_t{1} << (i % kBits);
  if (on) {
    dueBits_[i / kBits] |= bit;
  } else {
    dueBits_[i / kBits] &= ~bit;
  }
}

void ComponentList::Remove(const Component& component) {
  const std::size_t i = Find(component);
  if (i == npos) return;
  entries_[i].component = nullptr;
  SetBit(i, false);
  ++holes_;
}

void ComponentList::SetDue(const Component& component, bool due) {
  const std::size_t i = Find(component);
  if (i != npos) SetBit(i, due);
}

void ComponentList::Compact() {
  if (holes_ == 0 || holes_ * 2 < entries_.size()) return;
  // In one pass, each entry with its bit: a bit is written only at or
  // before the place it is read from, so none is overwritten unread.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].component == nullptr) continue;
    const bool wasDue = due(i);
    entries_[kept] = entries_[i];
    SetBit(kept++, wasDue);
  }
  entries_.resize(kept);
  dueBits_.resize((kept + kBits - 1) / kBits);
  if (kept % kBits != 0) dueBits_.back() &= (std::uint64_t{1} << (kept % kBits)) - 1;
  holes_ = 0;
}

}  // namespace engine
