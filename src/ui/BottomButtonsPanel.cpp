/*
 * Passes the panel or strip it is given on to the current PanelsManager, which it looks up afresh
 * at each call and does not store.
 */
#include "ui/BottomButtonsPanel.h"

#include "ui/PanelsManager.h"

namespace game {

void BottomButtonsPanel::ShowPanel(engine::PanelGroup* scrollablePanel) {
  if (PanelsManager::instance != nullptr) PanelsManager::instance->SetPanelActive(scrollablePanel);
}

void BottomButtonsPanel::ShowButtonsPanel(engine::PanelGroup* buttonsPanel) {
  if (PanelsManager::instance != nullptr)
    PanelsManager::instance->SetButtonsPanelActive(buttonsPanel);
}

}  // namespace game
