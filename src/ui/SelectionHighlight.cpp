/*
 * Hands the bar's children, the chosen tab and both looks to MarkChoice; the tab pointers serve
 * only the start selection and remapping.
 */
#include "ui/SelectionHighlight.h"

#include "ui/ChoiceMarks.h"

namespace game {

void SelectionHighlight::SelectTab(engine::GameObject* selection) {
  MarkChoice(&gameObject(), selection, {notSelected, selected, kPlainText, kSelectedText});
}

void SelectionHighlight::Start() {
  SelectTab(ritualsTab);
}

void SelectionHighlight::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(ritualsTab);
  map.Remap(wavesTab);
  map.Remap(equipmentTab);
  map.Remap(relicsTab);
}

}  // namespace game
