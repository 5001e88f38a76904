#pragma once

#include "platform/Component.h"
#include "platform/PanelGroup.h"
#include "platform/ReferenceMap.h"
#include "platform/ScrollView.h"

namespace game {

// Shows one of the four content panels and one of the four button strips at
// a time. Hidden panels stay active, fully transparent and untouchable, so
// whatever runs on them keeps running. Panel3 and panelButton3 are authored
// and never switched.
class PanelsManager : public engine::ComponentOf<PanelsManager> {
 public:
  static constexpr std::string_view kTypeName = "PanelsManager";
  // The scene's manager, or null before one woke.
  static PanelsManager* instance;

  engine::ScrollView* scrollRect = nullptr;
  engine::PanelGroup* ritualsPanel = nullptr;
  engine::PanelGroup* equipmentPanel = nullptr;
  engine::PanelGroup* Panel3 = nullptr;
  engine::PanelGroup* artifactPanel = nullptr;
  engine::PanelGroup* shopPanel = nullptr;
  engine::PanelGroup* ritualsButtonsPanel = nullptr;
  engine::PanelGroup* equipmentButtonsPanel = nullptr;
  engine::PanelGroup* panelButton3 = nullptr;
  engine::PanelGroup* artifactButtonsPanel = nullptr;
  engine::PanelGroup* shopButtonsPanel = nullptr;

  // Makes `panel` invisible and lets touches pass through it; null is ignored.
  static void SetInactive(engine::PanelGroup* panel);
  // Hides the four content panels, then shows `panel` (which may be another
  // panel: it shows over the hidden four) and scrolls it in the scroll view.
  // A null panel leaves all four hidden and the view without content.
  void SetPanelActive(engine::PanelGroup* panel);
  // Hides the four button strips, then shows `buttonsPanel`; the scroll view
  // is left as it is.
  void SetButtonsPanelActive(engine::PanelGroup* buttonsPanel);

  // Becomes the instance; a destroyed instance leaves it empty.
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static void SetActive(engine::PanelGroup* panel);
};

}  // namespace game
