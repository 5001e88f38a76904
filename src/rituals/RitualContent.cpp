/*
 * Reads the rituals file into a RitualContent and checks it on the way, so that the panel's code
 * can rely on unique names, positive level prices and a first amount of 1. Load goes through
 * rituals, achievement ids, amounts and sounds in turn; the ids come after the rituals because
 * their number depends on how many were read. A failed check abandons the load, so no partly
 * filled content is returned.
 */
#include "rituals/RitualContent.h"

#include <algorithm>
#include <set>

#include "core/ContentAssets.h"
#include "core/ContentNode.h"
#include "rituals/RitualUpgradeButtonHandler.h"

namespace game {
namespace {

constexpr const char* kShownAs = "content/rituals/rituals.json";

Ritual ReadRitual(const ContentNode& node, const ContentAssets& assets) {
  Ritual ritual;
  ritual.ritualName = node["ritualName"].Name();
  // The starting level may be left out and then counts as 0.
  ritual.ritualLevel = node.Has("ritualLevel") ? node["ritualLevel"].IntegerAtLeast(0) : 0;
  // A level for nothing would be bought without end.
  ritual.ritualCost = node["ritualCost"].NumberAtLeast(1);
  const ContentNode increase = node["ritualIncomeIncrease"];
  // The bound is strict, which an "at least" check cannot express: 0 is refused, 0.5 passes.
  if (increase.Number() <= 0) increase.Fail("must be above 0, or levels would pay nothing");
  ritual.ritualIncomeIncrease = increase.Number();
  ritual.incomeAmount = node["incomeAmount"].NumberAtLeast(0);
  ritual.unlockCost = node["unlockCost"].NumberAtLeast(0);
  ritual.ritualTime = node["ritualTime"].IntegerAtLeast(0);
  ritual.image = assets.Sprite(node["image"]);
  return ritual;
}

}  // namespace

RitualContent RitualContent::Load(const std::filesystem::path& contentDir) {
  const ContentNode file = ContentNode::Load(contentDir / "rituals" / "rituals.json", kShownAs);
  const ContentAssets assets(contentDir);
  RitualContent content;

  std::set<std::string> names;
  for (const ContentNode& entry : file["rituals"].NonEmptyArray()) {
    content.rituals.push_back(ReadRitual(entry, assets));
    // insert reports false in second when the name is already in the set, which marks a duplicate.
    if (!names.insert(content.rituals.back().ritualName).second)
      entry["ritualName"].Fail("names a second ritual " + content.rituals.back().ritualName);
  }

  const ContentNode idList = file["achievementID"];
  const std::vector<ContentNode> ids = idList.Array();
  // The smaller of the two counts: 3 rituals need 3 ids, while 25 need only 20. The cast gives
  // both arguments of min one type.
  const std::size_t wanted = std::min<std::size_t>(
      content.rituals.size(),
      static_cast<std::size_t>(RitualUpgradeButtonHandler::kUnlockAchievements));
  if (ids.size() != wanted)
    idList.Fail("must hold " + std::to_string(wanted) +
                " ids, one for each ritual up to the twentieth; holds " +
                std::to_string(ids.size()));
  std::set<std::string> seen;
  for (const ContentNode& id : ids) {
    content.achievementID.push_back(id.Name());
    if (!seen.insert(content.achievementID.back()).second)
      id.Fail("repeats the id " + content.achievementID.back());
  }

  // The nodes are kept, not just their values, so that the check on the first amount below can
  // report the entry itself.
  const std::vector<ContentNode> amounts = file["amounts"].NonEmptyArray();
  for (const ContentNode& amount : amounts) {
    const int value = amount.IntegerAtLeast(1);
    // A plain search suffices for a short list and keeps the authored order, which is the button
    // order.
    if (std::find(content.amounts.begin(), content.amounts.end(), value) != content.amounts.end())
      amount.Fail("repeats the amount " + std::to_string(value));
    content.amounts.push_back(value);
  }
  // The purchase amount starts at one, and so must the chosen button.
  if (content.amounts.front() != 1)
    amounts.front().Fail("must be 1: the first button starts chosen");

  content.unlockSound = assets.Sound(file["unlockSound"]);
  content.upgradeSound = assets.Sound(file["upgradeSound"]);
  return content;
}

}  // namespace game
