#pragma once

#include "platform/Component.h"

namespace engine {

// Settings for a whole group of interface elements: its opacity, whether
// its elements accept input, and whether it takes touches at all (when not,
// touches pass through to what lies behind).
class PanelGroup : public ComponentOf<PanelGroup> {
 public:
  static constexpr std::string_view kTypeName = "PanelGroup";

  float alpha = 1;
  bool interactable = true;
  bool blocksTouches = true;
};

}  // namespace engine
