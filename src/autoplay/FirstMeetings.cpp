#include "autoplay/FirstMeetings.h"

namespace autoplay {
namespace {

using nlohmann::json;

// The array at `key`, or an empty one where the state has none (a scene
// without that subsystem).
const json& ArrayAt(const json& state, const char* key) {
  static const json kNone = json::array();
  const auto found = state.find(key);
  return found != state.end() && found->is_array() ? *found : kNone;
}

const json& ObjectAt(const json& state, const char* key) {
  static const json kNone = json::object();
  const auto found = state.find(key);
  return found != state.end() && found->is_object() ? *found : kNone;
}

}  // namespace

void FirstMeetings::Meet(const std::string& kind, const std::string& what,
                         std::vector<FirstMeeting>& found) {
  if (met_.emplace(kind, what).second) found.push_back({kind, what});
}

std::vector<FirstMeeting> FirstMeetings::Look(const json& state) {
  std::vector<FirstMeeting> found;
  for (const json& ritual : ArrayAt(state, "rituals"))
    if (ritual.value("isUnlocked", false)) Meet("ritual", ritual.value("ritualName", "?"), found);
  for (const json& gear : ArrayAt(state, "equipment")) {
    if (!gear.is_object()) continue;
    Meet("gear", gear.value("uid", "?"), found);
    Meet("tier", std::to_string(gear.value("tier", 0)), found);
  }
  // A relic is met once it is the player's, worn or kept: the inventory
  // lists relics with their level and gear with its tier.
  const json& relics = ObjectAt(state, "relics");
  for (const json& relic : ArrayAt(relics, "currentArtifacts"))
    if (relic.is_object()) Meet("relic", relic.value("uid", "?"), found);
  for (const json& item : ArrayAt(state, "inventory"))
    if (item.is_object() && item.contains("level") && !item.contains("tier"))
      Meet("relic", item.value("uid", "?"), found);
  for (int slot = 1; slot <= relics.value("maxArtifacts", 0); ++slot)
    Meet("relicSlot", std::to_string(slot), found);
  if (const json& tree = ObjectAt(state, "tree"); tree.contains("activePicture"))
    Meet("tree", std::to_string(tree.value("activePicture", 0)), found);
  for (const json& achievement : ArrayAt(state, "achievements"))
    if (achievement.value("completed", false))
      Meet("achievement", achievement.value("ID", "?"), found);
  for (const json& popup : ArrayAt(state, "popups"))
    Meet("window", popup.value("name", "?"), found);
  return found;
}

}  // namespace autoplay
