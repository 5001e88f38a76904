#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/GameEvent.h"
#include "core/HeroStat.h"
#include "core/ShownText.h"
#include "items/Equipment.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// One row of the equipment panel: the worn item of one slot, its levels, its
// five stat contributions and the price of its next purchase. The equipment
// manager writes the texts; the row itself keeps its overlay, its new-item
// marker and its purchase button up to date. Starting gear cannot be
// levelled: its button is disabled and the note says why.
class EquipmentDisplay : public engine::ComponentOf<EquipmentDisplay> {
 public:
  static constexpr std::string_view kTypeName = "EquipmentDisplay";
  // What the note under the purchase button says of starting gear.
  static constexpr std::string_view kStartingGearNote = "Starting gear";

  std::shared_ptr<Equipment> equipment;   // the item shown; null until the gear is on
  engine::Text* equipmentName = nullptr;  // the slot's name
  engine::Text* equipmentLevel = nullptr;
  engine::Text* equipmentPermaLevel = nullptr;
  engine::Text* upgradeCost = nullptr;
  engine::Image* image = nullptr;
  engine::Text* hp = nullptr;
  engine::Text* physicalDamage = nullptr;
  engine::Text* magicDamage = nullptr;
  engine::Text* physicalResist = nullptr;
  engine::Text* magicResist = nullptr;
  // The text of one of the five stats' contributions.
  engine::Text*& StatText(HeroStat stat);
  engine::GameObject* newItemNotification =
      nullptr;                                  // shown once a new item for the slot is bought
  engine::GameObject* unlockPanel = nullptr;    // shown while the souls fall short of the price
  engine::AudioSource* upgradeSound = nullptr;  // its clip plays on a purchase
  engine::Button* upgradeButton = nullptr;      // disabled while the item cannot be levelled
  engine::Text* upgradeNote = nullptr;          // why it cannot; empty while it can
  // The texts the manager wrote last, made again only when the amount they
  // show changes: a purchase rewrites every row but changes one.
  ShownText<engine::LargeNumber> costText, levelText, permaLevelText;
  std::array<ShownText<engine::LargeNumber>, kHeroStats.size()> statTexts;  // by HeroStat value

  // Shows the new-item marker when `eq` belongs in this row's slot.
  void NewEquipmentNotification(Equipment* eq);
  // Hides the new-item marker; the row's controls call it.
  void DeactivateNotification();

  // Listens for new items from the moment the row exists.
  void Awake() override;
  // The button and its note follow the item; the overlay follows the souls
  // balance while the item can be levelled.
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  Subscription newEquipment_;
};

}  // namespace game
