#pragma once

#include <memory>

#include "items/Equipment.h"
#include "platform/PanelGroup.h"
#include "tutorial/TutorialStep.h"

namespace game {

class ShopDisplay;

// Step 6, ingots, seeds and the shop: the two balances appear, the shop tab
// opens with one offer set aside, and buying it leads to the equipment
// panel, where a tap on the bought gear's button ends the step.
class TutorialStep6 : public TutorialStepOf<TutorialStep6> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep6";
  // The sentence shown once the offer is bought, when nothing came between.
  static constexpr int kPurchaseSentence = 5;

  engine::GameObject* ingotsObject = nullptr;
  engine::GameObject* seedsObject = nullptr;
  engine::GameObject* shopTab = nullptr;
  engine::PanelGroup* equipmentCanvas = nullptr;
  engine::PanelGroup* equipmentButtonsCanvas = nullptr;
  engine::GameObject* ingotsArrow = nullptr;
  engine::GameObject* seedsArrow = nullptr;
  engine::GameObject* equipmentArrow = nullptr;
  engine::GameObject* equipmentButton = nullptr;
  engine::GameObject* shopTabArrow = nullptr;  // authored; not used
  engine::GameObject* shopTabTap = nullptr;
  engine::GameObject* purchaseItemArrow = nullptr;
  const Equipment* equipment = nullptr;  // the offer set aside; a definition, not owned
  // The equipment tab, marked as the chosen one when the step shows the
  // equipment panel.
  engine::GameObject* equipmentTab = nullptr;

  int Number() const override { return 6; }

  void AcceptClicked();
  void ShopClicked();
  void ItemPurchased();
  void Tutorial6Finished();

  // Puts the offer back should a shop refresh have taken it before it was bought.
  void Update() override;

 protected:
  void Begin() override;

 private:
  void OfferTheItem();
  // The offer is worn or in the inventory.
  bool Owned() const;
  void ResumeAfterThePurchase();

  engine::Button::HandlerId shopHandler_ = 0;
  engine::Button::HandlerId purchaseHandler_ = 0;
  engine::Button::HandlerId equipmentHandler_ = 0;
  engine::Button* purchaseButton_ = nullptr;
  std::weak_ptr<const void> offer_;  // the offer's lifetime
  bool offered_ = false;
  bool bought_ = false;
};

}  // namespace game
