/*
 * Reads the tutorial's JSON into a TutorialContent and rejects content that does not fit the
 * steps. Load goes through the file section by section, while the helpers above it each take a
 * node, check its shape and return the finished value, reporting a problem on the node it
 * concerns. Names that point into other content are looked up in the battle, item and achievement
 * content of the same directory. Steps are stored by position, step number minus 2, a shift that
 * Load, MarkerNames and StepNumber must share.
 */
#include "tutorial/TutorialContent.h"

#include <algorithm>
#include <cassert>
#include <set>

#include "achievements/AchievementContent.h"
#include "battle/BattleContent.h"
#include "core/ContentAssets.h"
#include "core/ContentNode.h"
#include "items/Artifact.h"
#include "items/Equipment.h"
#include "items/InventoryDatabase.h"

namespace game {
namespace {

constexpr const char* kShownAs = "content/tutorial/tutorial.json";

// `smallest` bounds the width and height, not the position. A rectangle may touch the screen's
// edge: on the 540 wide screen, x 420 with width 120 ends at exactly 540 and passes, while x 421
// fails.
engine::Rect ScreenRect(const ContentNode& node, double smallest) {
  const std::vector<ContentNode> values = node.Array();
  if (values.size() != 4) node.Fail("must hold four numbers: x, y, width and height");
  const engine::Rect rect{values[0].Float(), values[1].Float(), values[2].FloatAtLeast(smallest),
                          values[3].FloatAtLeast(smallest)};
  if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > engine::RectTransform::kScreenWidth ||
      rect.y + rect.height > engine::RectTransform::kScreenHeight)
    node.Fail("lies outside the 540 x 960 screen");
  return rect;
}

engine::Vector2 Pair(const ContentNode& node) {
  const std::vector<ContentNode> values = node.Array();
  if (values.size() != 2) node.Fail("must hold two numbers: x and y");
  return {values[0].Float(), values[1].Float()};
}

// Every marker the step shows, each with its place; a marker left out or
// one the step does not show is an error.
std::map<std::string, TutorialContent::MarkerLayout, std::less<>> Markers(const ContentNode& node,
                                                                          int number) {
  const std::vector<std::string_view>& names = TutorialContent::MarkerNames(number);
  if (!node.json().is_object()) node.Fail("must be an object of the step's markers");
  // Two passes are needed: this one finds entries the step does not know, such as a misspelt name,
  // and the loop over `names` finds those left out.
  for (const auto& entry : node.json().items())
    if (std::find(names.begin(), names.end(), entry.key()) == names.end())
      node[entry.key()].Fail("is no marker of tutorialStep" + std::to_string(number));
  std::map<std::string, TutorialContent::MarkerLayout, std::less<>> markers;
  for (std::string_view name : names) {
    if (!node.Has(std::string(name))) node.Fail("has no entry for " + std::string(name));
    const ContentNode marker = node[std::string(name)];
    // An absent anchor, offset or slide keeps the default of MarkerLayout: the control's centre,
    // no shift, and 9 units. The size is read without such a fallback.
    TutorialContent::MarkerLayout layout;
    if (auto anchor = marker.Optional("anchor")) layout.anchor = Pair(*anchor);
    if (auto offset = marker.Optional("offset")) layout.offset = Pair(*offset);
    layout.size = marker["size"].FloatAtLeast(8);
    if (auto slide = marker.Optional("slide")) layout.slide = slide->FloatAtLeast(0);
    markers.emplace(name, layout);
  }
  return markers;
}

engine::AnimationClip Clip(const ContentNode& node, const ContentAssets& assets, std::string name,
                           bool loop) {
  engine::AnimationClip clip;
  clip.name = std::move(name);
  clip.loop = loop;
  clip.frameDuration = node["frameDuration"].FloatAtLeast(0.01);
  // At least one frame is required, so a clip that loads has a picture to show.
  for (const ContentNode& frame : node["frames"].NonEmptyArray())
    clip.frames.push_back(assets.Sprite(frame));
  return clip;
}

std::vector<std::string> Relics(const ContentNode& node, const InventoryDatabase& database) {
  std::vector<std::string> uids;
  std::set<std::string> seen;
  for (const ContentNode& entry : node.Array()) {
    const std::string uid = entry.Name();
    // The cast gives null both for an unknown uid and for an item of another kind, so one test
    // covers the two cases.
    if (dynamic_cast<const Artifact*>(database.FindItem(uid)) == nullptr)
      entry.Fail("names no relic of the item database: " + uid);
    // The set serves only to spot repeats; the vector keeps the relics in the order of the file.
    if (!seen.insert(uid).second) entry.Fail(uid + " is listed twice");
    uids.push_back(uid);
  }
  return uids;
}

}  // namespace

const std::vector<std::string_view>& TutorialContent::MarkerNames(int number) {
  static const std::vector<std::string_view> names[] = {
      {"graveArrow", "soulArrow"},
      {"upgradeArrow", "upgradeArrow2"},
      {"waveArrow", "equipmentTap"},
      {"upgradeArrow", "seedTap"},
      {"ingotsArrow", "seedsArrow", "shopTabTap", "purchaseItemArrow", "equipmentArrow"},
      {"treeProgArrow", "achievementsTap", "reseedTap", "relicTap", "purchaseRelicTap",
       "relicTabTap"},
      {"equipRelicTap", "upgradeRelicTap", "clockTap", "chooseRelicTap"}};
  // The index is not checked, so `number` must be 2 to 8. Step 6, for example, takes entry 4, the
  // list that begins with ingotsArrow. A new step needs an entry here and one in kSentenceCounts.
  return names[static_cast<std::size_t>(number - 2)];
}

// `name` must be one that MarkerNames lists for this very step. Markers made sure each of those
// has an entry, so a miss means the caller asked for another step's marker or a misspelt one. The
// assert is compiled out when NDEBUG is defined.
const TutorialContent::MarkerLayout& TutorialContent::Step::Marker(std::string_view name) const {
  const auto found = markers.find(name);
  assert(found != markers.end() && "the content was checked to hold every marker");
  return found->second;
}

TutorialContent TutorialContent::Load(const std::filesystem::path& contentDir) {
  const ContentNode root = ContentNode::Load(contentDir / "tutorial" / "tutorial.json", kShownAs);
  const ContentAssets assets(contentDir);
  TutorialContent content;

  const ContentNode window = root["window"];
  content.windowFrame = assets.Sprite(window["frame"]);
  content.textSize = window["textSize"].FloatAtLeast(10);
  content.acceptLabel = window["accept"].Name();
  content.textPadding = window["textPadding"].FloatAtLeast(0);

  const ContentNode stepsNode = root["steps"];
  const std::vector<ContentNode> steps = stepsNode.Array();
  // Checked before the loop, which uses the same index for the steps and for kSentenceCounts.
  if (steps.size() != std::size(kSentenceCounts))
    stepsNode.Fail("must hold the seven steps, tutorialStep2 to tutorialStep8");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Step step;
    step.name = steps[i]["name"].Name();
    // Position decides the name: entry 0 must be tutorialStep2 and entry 6 tutorialStep8.
    // StepNumber can therefore index directly instead of searching.
    const std::string expected = "tutorialStep" + std::to_string(i + 2);
    if (step.name != expected) steps[i]["name"].Fail("must be " + expected + " here");
    step.window = ScreenRect(steps[i]["window"], 120);
    const ContentNode sentences = steps[i]["sentences"];
    for (const ContentNode& sentence : sentences.Array()) step.sentences.push_back(sentence.Name());
    // The count must match exactly, neither fewer nor more: entry 4, which is step 6, needs 6
    // sentences.
    if (static_cast<int>(step.sentences.size()) != kSentenceCounts[i])
      sentences.Fail("must hold " + std::to_string(kSentenceCounts[i]) + " sentences, one for " +
                     "each the step shows");
    step.markers = Markers(steps[i]["markers"], static_cast<int>(i) + 2);
    content.steps.push_back(std::move(step));
  }

  const ContentNode goal = root["waveGoal"];
  content.waveGoal.format = goal["format"].Name();
  // Only the presence of both placeholders is tested; they may stand in either order with any text
  // around them.
  if (content.waveGoal.format.find("{0}") == std::string::npos ||
      content.waveGoal.format.find("{1}") == std::string::npos)
    goal["format"].Fail("must hold {0}, the wave, and {1}, the wave waited for");
  content.waveGoal.frame = ScreenRect(goal["frame"], 10);
  content.waveGoal.textSize = goal["textSize"].FloatAtLeast(10);

  const ContentNode arrows = root["arrows"];
  content.arrowUp = assets.Sprite(arrows["up"]);
  content.arrowRight = assets.Sprite(arrows["right"]);
  content.arrowDown = assets.Sprite(arrows["down"]);
  content.arrowLeft = assets.Sprite(arrows["left"]);
  content.tapMarker = Clip(root["tapMarker"], assets, "tap", true);

  const ContentNode grave = root["gravestone"];
  content.gravestoneSprite = assets.Sprite(grave["sprite"]);
  content.gravestoneSound = assets.Sound(grave["sound"]);
  const ContentNode portal = root["portal"];
  content.portalSprite = assets.Sprite(portal["sprite"]);
  content.portalOpening = Clip(portal["opening"], assets, "portalOpening", false);

  const ContentNode enemy = root["tutorialEnemy"];
  content.tutorialEnemy = enemy.Name();
  // The battle content is a temporary that is gone after this condition, so the pointer is just
  // compared with null and the name alone is kept.
  if (BattleContent::Load(contentDir).Enemy(content.tutorialEnemy) == nullptr)
    enemy.Fail("names no enemy kind of content/battle/enemies.json: " + content.tutorialEnemy);

  // Kept in a local because the equipment check below reads through a pointer into it, and both
  // relic lists use it again. The result stores uids only, so nothing in it refers to the database
  // after the return.
  const InventoryDatabase database = InventoryDatabase::Load(contentDir);
  const ContentNode equipment = root["tutorialEquipment"];
  content.tutorialEquipment = equipment.Name();
  const auto* item = dynamic_cast<const Equipment*>(database.FindItem(content.tutorialEquipment));
  if (item == nullptr)
    equipment.Fail("names no equipment of the item database: " + content.tutorialEquipment);
  // The shop prices it in ingots, and a purchase takes ingots only for this tier.
  if (item->tier != ItemTier::TIER_ONE)
    equipment.Fail(content.tutorialEquipment + " is not TIER_ONE, which the shop sells for ingots");

  const ContentNode achievement = root["achievement"];
  content.achievement = achievement.Name();
  bool known = false;
  // The loop binds to a data member of the temporary, which keeps the whole temporary alive until
  // the loop ends. Reaching the list through a function that returns a reference would not give
  // that guarantee before C++23.
  for (const Achievements& goal : AchievementContent::Load(contentDir).achievements)
    known = known || goal.ID == content.achievement;
  if (!known)
    achievement.Fail("names no achievement of " + std::string(AchievementContent::kFile) + ": " +
                     content.achievement);
  // Each call has its own set of seen uids, so a relic may stand in both lists but not twice in
  // one.
  content.stepSevenRelics = Relics(root["stepSevenRelics"], database);
  content.tutorialRelics = Relics(root["tutorialRelics"], database);

  const ContentNode skip = root["skip"];
  // Filled by position in the order Skip declares its members: label, question, confirm, cancel.
  // All four are strings, so a changed order there would compile and mix up the texts.
  content.skip = {skip["label"].Name(), skip["question"].Name(), skip["confirm"].Name(),
                  skip["cancel"].Name()};
  return content;
}

}  // namespace game
