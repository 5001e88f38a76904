#pragma once

#include "platform/Component.h"
#include "platform/PanelGroup.h"

namespace game {

// The tab bar's entry to the panel switch: its buttons call these, and the
// scene's PanelsManager does the switching.
class BottomButtonsPanel : public engine::ComponentOf<BottomButtonsPanel> {
 public:
  static constexpr std::string_view kTypeName = "BottomButtonsPanel";

  // PanelsManager::instance->SetPanelActive(scrollablePanel); nothing without a manager.
  void ShowPanel(engine::PanelGroup* scrollablePanel);
  // PanelsManager::instance->SetButtonsPanelActive(buttonsPanel); nothing without a manager.
  void ShowButtonsPanel(engine::PanelGroup* buttonsPanel);
};

}  // namespace game
