/*
 * Repaints the category controls of the achievements window so that the one matching the given id
 * stands out; a call repaints them in full, so no earlier choice has to be undone.
 */
#include "achievements/AchievementCategoryTabs.h"

#include "platform/Image.h"
#include "platform/Text.h"

namespace game {

void AchievementCategoryTabs::Select(const std::string& contentID) {
  for (const auto& [category, control] : controls) {
    if (control == nullptr) continue;
    const bool chosen = category == contentID;
    if (auto* image = control->GetComponent<engine::Image>())
      image->sprite = chosen ? selected : notSelected;
    // front() needs a child to exist, hence the test.
    if (!control->children().empty())
      if (auto* label = control->children().front()->GetComponent<engine::Text>())
        label->color = chosen ? selectedText : plainText;
  }
}

void AchievementCategoryTabs::RemapReferences(const engine::ReferenceMap& map) {
  for (auto& entry : controls) map.Remap(entry.second);
}

}  // namespace game
