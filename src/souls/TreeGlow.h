#pragma once

#include <vector>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "platform/SpriteRenderer.h"

namespace game {

// A yellow glow that pulses once around the tree when a reseed becomes
// possible: it rises over `total` seconds of game time and falls again (the
// window draws the outline as a soft halo of the tree's shape).
// It also scatters seeds over authored points when asked to.
class TreeGlow : public engine::ComponentOf<TreeGlow> {
 public:
  static constexpr std::string_view kTypeName = "TreeGlow";

  bool isActive = false;
  float total = 1;  // seconds the outline takes to rise, and to fall
  float alpha = 0;
  float time = 0;
  bool fadingIn = false;
  bool fadingOut = false;
  std::vector<engine::SpriteRenderer*> tree;  // the pictures it outlines
  std::vector<engine::GameObject*> seeds;     // authored: where ShowSeeds places seeds
  const engine::GameObject* seed = nullptr;   // authored: the seed template

  // Begins a pulse; one already running goes on unchanged.
  void StartGlow();
  // Clears the outline at once; a running pulse resumes on the next frame.
  void ResetData();
  // A copy of `seed` at each of the points of `seeds`, in order, unrotated.
  void ShowSeeds();

  // Listens for reseeds and for the chance of one, and clears the outline.
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void SetOutline(float outlineAlpha);

  std::vector<Subscription> subscriptions_;
};

}  // namespace game
