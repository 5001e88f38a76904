#pragma once

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/ReferenceMap.h"

namespace game {

// Sizes the tab bar's buttons to a quarter of the bar each, whatever the
// screen's width, once before the first frame.
class BottomButtonContentFitter : public engine::ComponentOf<BottomButtonContentFitter> {
 public:
  static constexpr std::string_view kTypeName = "BottomButtonContentFitter";
  static constexpr float kMargin = 6;
  static constexpr float kButtonHeight = 56;

  engine::RectTransform* rectTransform = nullptr;  // the bar's rectangle
  float width = 0;                                 // the bar's width less the margin

  // width = the bar's width less kMargin; every direct child of this object
  // becomes width / 4 by kButtonHeight. Without a rectangle nothing changes.
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(rectTransform); }
};

}  // namespace game
