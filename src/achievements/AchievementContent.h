#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "achievements/Achievements.h"

namespace game {

// A category of the achievements window: its id and the label of its control.
struct AchievementCategory {
  std::string contentID;
  std::string label;
};

// The authored goals, from content/achievements/achievements.json.
class AchievementContent {
 public:
  // The category the window always opens on; it must be authored.
  static constexpr const char* kOpeningCategory = "Ritual";
  static constexpr const char* kFile = "content/achievements/achievements.json";

  std::vector<AchievementCategory> categories;  // in the order of their controls
  std::vector<Achievements> achievements;       // the list order used everywhere

  // Throws ContentError naming the file, the entry and the field at fault.
  static AchievementContent Load(const std::filesystem::path& contentDir);
  // "content/achievements/achievements.json: achievements[index]", for messages.
  static std::string Where(std::size_t index);
};

}  // namespace game
