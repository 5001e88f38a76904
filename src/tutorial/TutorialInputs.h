#pragma once

#include <vector>

#include "achievements/AchievementManager.h"
#include "ads/AdsWindows.h"
#include "battle/BattleManager.h"
#include "battle/BattleTemplates.h"
#include "items/InventoryDatabase.h"
#include "items/ItemsModule.h"
#include "platform/GameObject.h"
#include "progress/ReseedManager.h"
#include "rituals/RitualManager.h"
#include "shop/ShopPanel.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialMarkers.h"
#include "ui/InterfaceShell.h"
#include "ui/PanelsManager.h"

namespace game {

// What the subsystems below published for the tutorial to point at, show
// and hide. Any of them may be missing; what needs it is then left out.
struct TutorialInputs {
  const ScreenParts* screen = nullptr;
  PanelsManager* panels = nullptr;
  RitualManager* rituals = nullptr;
  const ItemParts* items = nullptr;
  const ShopParts* shop = nullptr;
  BattleManager* battle = nullptr;
  const BattleTemplates* battleTemplates = nullptr;
  const InventoryDatabase* database = nullptr;
  ReseedManager* reseed = nullptr;
  AchievementManager* achievements = nullptr;
  const AdParts* ads = nullptr;
};

// Everything the builders of the seven steps share while the scene is made.
struct TutorialBuildContext {
  // The enemy portal and its opening, in world units, drawn over the tree
  // and under the fighters.
  static constexpr engine::Vector2 kPortalSize{2.2f, 2.8f};
  static constexpr int kPortalSortingOrder = 2;

  engine::GameObject& canvas;  // the tutorial's canvas, over the whole interface
  const TutorialContent& content;
  const TutorialMarkers& markers;
  const TutorialInputs& in;
  // Gathered once from the inputs; empty or null where an input is missing.
  std::vector<engine::GameObject*> ritualRows{};
  std::vector<engine::GameObject*> relicRows{};
  // The relic rows after the first that the relics show from the start;
  // the tutorial keeps them hidden until it is over.
  std::vector<engine::GameObject*> laterRelicSlots{};
  engine::GameObject* tutorialGearRow = nullptr;  // the row of the slot the shop's one offer fills
  engine::GameObject* portal = nullptr;           // the enemy portal, in the world
  engine::GameObject* soulSpawn = nullptr;        // where the gravestone's soul appears
  engine::GameObject* reseedControl = nullptr;    // opens the reseed window
  engine::GameObject* achievementsButton = nullptr;
  engine::GameObject* speedButton = nullptr;  // opens the speed offer

  // Where the content places marker `name` of step `number`.
  const TutorialContent::MarkerLayout& Layout(int number, std::string_view name) const {
    return content.StepNumber(number).Marker(name);
  }
  // A child of `object` found by name at any depth, or null.
  static engine::GameObject* Child(engine::GameObject* object, const char* name) {
    return object != nullptr ? object->FindInTree(name) : nullptr;
  }
  static engine::GameObject* Row(const std::vector<engine::GameObject*>& rows, std::size_t i) {
    return i < rows.size() ? rows[i] : nullptr;
  }
  // The object a panel group sits on, or null.
  static engine::GameObject* ObjectOf(engine::PanelGroup* group) {
    return group != nullptr ? &group->gameObject() : nullptr;
  }
};

}  // namespace game
