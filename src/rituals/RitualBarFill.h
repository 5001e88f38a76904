#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"

namespace game {

// Draws a ritual's bar as a fill that grows from the left as the run goes
// on. The bar's slider holds the fraction left, full while idle, so the
// fill is its complement: empty between runs, full as a run ends.
class RitualBarFill : public engine::ComponentOf<RitualBarFill> {
 public:
  static constexpr std::string_view kTypeName = "RitualBarFill";

  const engine::Slider* slider = nullptr;  // the run timer's bar
  engine::RectTransform* fill = nullptr;   // stretched over the track, its right edge moved

  // The fill's right edge follows the slider, a frame late at most.
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
