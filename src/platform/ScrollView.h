#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace engine {

// A scrolling area: its content object moves under the view's rectangle.
class ScrollView : public ComponentOf<ScrollView> {
 public:
  static constexpr std::string_view kTypeName = "ScrollView";

  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  // 1 shows the top of the content, 0 its bottom.
  float verticalPosition = 1;

  void RemapReferences(const ReferenceMap& map) override { map.Remap(content); }
};

}  // namespace engine
