/*
 * Reads the authored categories and goals into plain lists and refuses a file whose parts do not
 * fit together. Categories are read first because each goal is checked against them; the check for
 * categories without goals has to wait until the goals are read.
 */
#include "achievements/AchievementContent.h"

#include <set>

#include "core/ContentAssets.h"
#include "core/ContentNode.h"

namespace game {

AchievementContent AchievementContent::Load(const std::filesystem::path& contentDir) {
  const ContentNode file =
      ContentNode::Load(contentDir / "achievements" / "achievements.json", kFile);
  const ContentAssets assets(contentDir);
  AchievementContent content;

  // Holds the ids read so far; insert reports false for an id already there, which is how a repeat
  // is found.
  std::set<std::string> categories;
  for (const ContentNode& entry : file["categories"].NonEmptyArray()) {
    AchievementCategory category{entry["contentID"].Name(), entry["label"].Name()};
    if (!categories.insert(category.contentID).second)
      entry["contentID"].Fail("repeats the category " + category.contentID);
    content.categories.push_back(std::move(category));
  }
  if (categories.count(kOpeningCategory) == 0)
    file["categories"].Fail(std::string("must hold the category ") + kOpeningCategory +
                            ", which the window opens on");

  // Gathers the categories that goals use, so that the last loop can reject one whose list would
  // be empty from the start.
  std::set<std::string> listed;
  for (const ContentNode& entry : file["achievements"].NonEmptyArray()) {
    Achievements goal;
    goal.ID = entry["ID"].Name();
    goal.contentID = entry["contentID"].Name();
    if (categories.count(goal.contentID) == 0)
      entry["contentID"].Fail("names no category of the file: " + goal.contentID);
    goal.reward = entry["reward"].IntegerAtLeast(1);
    goal.image = assets.Sprite(entry["image"]);
    goal.description = entry["description"].Name();
    // The only field that may be absent; the goal then keeps an empty note.
    if (const auto note = entry.Optional("whereInCode")) goal.whereInCode = note->String();
    listed.insert(goal.contentID);
    content.achievements.push_back(std::move(goal));
  }
  for (const AchievementCategory& category : content.categories)
    if (listed.count(category.contentID) == 0)
      file["categories"].Fail("the category " + category.contentID + " holds no achievement");
  return content;
}

std::string AchievementContent::Where(std::size_t index) {
  return std::string(kFile) + ": achievements[" + std::to_string(index) + "]";
}

}  // namespace game
