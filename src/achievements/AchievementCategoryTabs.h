#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Vector.h"

namespace game {

// The category controls of the achievements window: the one whose list is
// shown wears the selected picture and text colour, the others the plain ones.
class AchievementCategoryTabs : public engine::ComponentOf<AchievementCategoryTabs> {
 public:
  static constexpr std::string_view kTypeName = "AchievementCategoryTabs";

  // Each control with the category it shows; a control's first child holds its label.
  std::vector<std::pair<std::string, engine::GameObject*>> controls;
  std::string selected;     // sprite of the chosen control
  std::string notSelected;  // sprite of the others
  engine::Color selectedText;
  engine::Color plainText = engine::Color::White();

  // Marks the control of `contentID`; one of no control leaves none marked.
  void Select(const std::string& contentID);

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
