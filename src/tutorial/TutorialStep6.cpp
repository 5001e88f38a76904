/*
 * Leads the player from the two balances to a purchase in the shop and on to the equipment panel.
 * Accept presses move sentenceIndex from 0 to 4, the third of them showing the shop tab and
 * listening to it. A tap there places the offer, buying it switches panels, and a press on
 * equipmentButton completes the step. A start with the item already owned joins at the purchase.
 */
#include "tutorial/TutorialStep6.h"

#include "battle/BattleManager.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopManager.h"
#include "ui/PanelsManager.h"
#include "ui/SelectionHighlight.h"

namespace game {

void TutorialStep6::Begin() {
  RegisterAccept([this] { AcceptClicked(); });
  if (BattleManager* battle = BattleManager::instance) {
    battle->reseedBattle = false;
    battle->treeProgressBattle = true;
  }
  if (Owned()) {
    ResumeAfterThePurchase();
    return;
  }
  ShowSentence(0);
}

// Compares by UID, not by address, because `equipment` is a definition and the player's item may
// be another object.
bool TutorialStep6::Owned() const {
  if (equipment == nullptr) return false;
  if (const EquipmentManager* gear = EquipmentManager::Instance())
    for (const auto& worn : gear->currentEquipment)
      if (worn != nullptr && worn->UID == equipment->UID) return true;
  if (const Inventory* inventory = Inventory::Instance())
    for (const auto& item : inventory->items)
      if (item != nullptr && item->UID == equipment->UID) return true;
  return false;
}

// Back after buying the offer: the shop would sell it again, and its price
// is spent, so the step goes on from the purchase with what it had shown.
void TutorialStep6::ResumeAfterThePurchase() {
  Show(ingotsObject);
  Show(seedsObject);
  Show(shopTab);
  // ItemPurchased adds one, so starting from 4 shows sentence 5.
  sentenceIndex = kPurchaseSentence - 1;
  ItemPurchased();
}

void TutorialStep6::AcceptClicked() {
  switch (sentenceIndex) {
    case 0:
      ShowArrow(ingotsArrow, "up");
      Show(ingotsObject);
      Show(seedsObject);
      sentenceIndex = 1;
      SetSentence(1);
      break;
    case 1:
      Hide(ingotsArrow);
      Hide(seedsArrow);
      sentenceIndex = 2;
      SetSentence(2);
      break;
    case 2:
      Show(shopTab);
      shopHandler_ = Listen(ButtonOf(shopTab), [this] { ShopClicked(); });
      Show(shopTabTap);
      sentenceIndex = 3;
      SetSentence(3);
      break;
    case 3:
      sentenceIndex = 4;
      SetSentence(4);
      break;
    // The index rests at 4 or 5 here, so further presses just close the window again.
    case 4:
    case 5:
      CloseWindow();
      break;
    default:
      break;
  }
}

void TutorialStep6::ShopClicked() {
  ShowArrow(purchaseItemArrow, "right");
  Hide(shopTabTap);
  // Without this, a later tap on the tab would place the offer again and add a second purchase
  // handler.
  Unlisten(ButtonOf(shopTab), shopHandler_);
  offered_ = true;
  OfferTheItem();
}

void TutorialStep6::OfferTheItem() {
  ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr || equipment == nullptr) return;
  ShopDisplay* offer = shop->SetTutorialItem(*equipment);
  if (offer == nullptr) return;
  // A weak reference, so the step can notice the offer's end without prolonging it. After an early
  // return above it stays expired, and Update tries again next frame.
  offer_ = offer->gameObject().lifetime();
  engine::GameObject* button = offer->gameObject().FindInTree("purchaseButton");
  purchaseButton_ = ButtonOf(button);
  purchaseHandler_ = Listen(purchaseButton_, [this] { ItemPurchased(); });
}

void TutorialStep6::Update() {
  // A refresh of the shop replaces every offer; without this one the step
  // could not end.
  if (offered_ && !bought_ && offer_.expired()) OfferTheItem();
}

void TutorialStep6::ItemPurchased() {
  // Set first, so that Update does not take the bought offer's disappearance for a refresh.
  bought_ = true;
  // The offer goes once bought; its button is not to be touched again.
  Unlisten(purchaseButton_, purchaseHandler_);
  if (PanelsManager* panels = PanelsManager::instance) {
    panels->SetPanelActive(equipmentCanvas);
    panels->SetButtonsPanelActive(equipmentButtonsCanvas);
  }
  if (equipmentTab != nullptr && equipmentTab->parent() != nullptr)
    if (auto* highlight = equipmentTab->parent()->GetComponent<SelectionHighlight>())
      highlight->SelectTab(equipmentTab);
  equipmentHandler_ = Listen(ButtonOf(equipmentButton), [this] { Tutorial6Finished(); });
  Hide(purchaseItemArrow);
  ShowArrow(equipmentArrow, "left");
  // Buying while sentence 3 is up shows 4; buying after accept has moved to 4 shows 5.
  sentenceIndex += 1;
  ShowSentence(sentenceIndex);
}

void TutorialStep6::Tutorial6Finished() {
  Unlisten(ButtonOf(equipmentButton), equipmentHandler_);
  Complete();
}

}  // namespace game
