/*
 * Reports souls, tree and ingots as JSON by searching the scene on each call, without changing it.
 * Souls and ingots already marked for removal are left out, though the search still finds them.
 */
#include "souls/SoulsModule.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "souls/IngotCollection.h"
#include "souls/Soul.h"
#include "souls/TreeGlow.h"
#include "souls/TreeImageManager.h"

namespace game {
namespace {

using nlohmann::json;

int SoulsInFlight(const engine::Engine& engine) {
  int count = 0;
  for (const Soul* soul : engine.FindObjectsOfType<Soul>(true))
    if (!soul->gameObject().removalPending()) ++count;
  return count;
}

// The worth of every ingot lying on the battlefield, in scene order. One
// dropped in the last frame has not drawn its worth yet and reads "0".
json IngotsOnGround(const engine::Engine& engine) {
  json amounts = json::array();
  for (const IngotCollection* ingot : engine.FindObjectsOfType<IngotCollection>(true))
    if (!ingot->gameObject().removalPending()) amounts.push_back(ingot->amount.ToString());
  return amounts;
}

// Null when the scene has no tree manager, which differs from a tree with no picture showing.
json TreeState(const engine::Engine& engine) {
  const auto* manager = engine.FindObjectOfType<TreeImageManager>();
  if (manager == nullptr) return nullptr;
  json picture = nullptr;
  for (std::size_t i = 0; i < manager->treeImages.size(); ++i) {
    const engine::GameObject* image = manager->treeImages[i];
    // The first active picture wins: with only the third one shown, the index is 2.
    if (image != nullptr && image->activeInHierarchy()) {
      picture = i;
      break;
    }
  }
  const auto* glow = engine.FindObjectOfType<TreeGlow>();
  // The alpha is null, not 0, when there is no glow.
  return {{"activePicture", picture}, {"glowAlpha", glow != nullptr ? json(glow->alpha) : json()}};
}

}  // namespace

// Sets its three keys, replacing earlier values, and leaves the rest of `state` alone.
void SoulsModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  state["soulsInFlight"] = SoulsInFlight(engine);
  state["tree"] = TreeState(engine);
  state["ingotsOnGround"] = IngotsOnGround(engine);
}

}  // namespace game
