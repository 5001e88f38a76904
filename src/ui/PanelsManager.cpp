/*
 * Switches panels by writing a group's alpha and its two touch flags together, leaving the objects
 * themselves active. Each switch hides its own four first and then shows the one it was given, so
 * the result does not depend on what was visible before, and choosing the current panel again is
 * harmless.
 */
#include "ui/PanelsManager.h"

#include "core/SharedInstance.h"
#include "platform/GameObject.h"

namespace game {

PanelsManager* PanelsManager::instance = nullptr;

void PanelsManager::SetInactive(engine::PanelGroup* panel) {
  if (panel == nullptr) return;
  panel->alpha = 0;
  panel->interactable = false;
  panel->blocksTouches = false;
}

void PanelsManager::SetActive(engine::PanelGroup* panel) {
  if (panel == nullptr) return;
  panel->alpha = 1;
  panel->interactable = true;
  panel->blocksTouches = true;
}

void PanelsManager::SetPanelActive(engine::PanelGroup* panel) {
  for (engine::PanelGroup* each : {ritualsPanel, equipmentPanel, artifactPanel, shopPanel})
    SetInactive(each);
  SetActive(panel);
  // The content moves with the shown panel, so that scrolling acts on the one in view.
  if (scrollRect != nullptr)
    scrollRect->content = panel != nullptr ? &panel->gameObject() : nullptr;
}

void PanelsManager::SetButtonsPanelActive(engine::PanelGroup* buttonsPanel) {
  for (engine::PanelGroup* each :
       {ritualsButtonsPanel, equipmentButtonsPanel, artifactButtonsPanel, shopButtonsPanel})
    SetInactive(each);
  SetActive(buttonsPanel);
}

void PanelsManager::Awake() {
  SharedInstance<PanelsManager>::Claim(instance, *this);
}

void PanelsManager::OnDestroy() {
  SharedInstance<PanelsManager>::Release(instance, *this);
}

void PanelsManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(scrollRect);
  // Lists the fields' addresses, so that Remap is handed the fields themselves, not copies.
  for (engine::PanelGroup** group :
       {&ritualsPanel, &equipmentPanel, &Panel3, &artifactPanel, &shopPanel, &ritualsButtonsPanel,
        &equipmentButtonsPanel, &panelButton3, &artifactButtonsPanel, &shopButtonsPanel})
    map.Remap(*group);
}

}  // namespace game
