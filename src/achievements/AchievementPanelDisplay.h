#pragma once

#include "platform/Component.h"

namespace game {

// Marks the panel of the achievements window; it has no behaviour.
class AchievementPanelDisplay : public engine::ComponentOf<AchievementPanelDisplay> {
 public:
  static constexpr std::string_view kTypeName = "AchievementPanelDisplay";
};

}  // namespace game
