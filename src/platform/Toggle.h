#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/Vector.h"

namespace engine {

// An on/off switch. The window draws it over its rectangle: a track in
// onColor or offColor (trackSprite tinted, or a plain rectangle without
// one) and a square knob as tall as the track, at the right end while on
// and at the left end while off. Its label, when it has one, reads onLabel
// or offLabel. The switch shows a state without owning it: whatever it
// switches sets it through SetIsOn, and a Button beside it takes the taps.
class Toggle : public ComponentOf<Toggle> {
 public:
  static constexpr std::string_view kTypeName = "Toggle";

  std::string trackSprite;  // content paths; empty draws plain rectangles
  std::string knobSprite;
  Color onColor = Color::White();
  Color offColor = Color::FromBytes(90, 90, 90);
  Color knobColor = Color::White();
  Text* label = nullptr;  // optional: the word beside the switch
  std::string onLabel = "On";
  std::string offLabel = "Off";

  bool isOn() const { return isOn_; }
  // Shows `on`; the label's text follows.
  void SetIsOn(bool on);

  void RemapReferences(const ReferenceMap& map) override { map.Remap(label); }

 private:
  bool isOn_ = false;
};

}  // namespace engine
