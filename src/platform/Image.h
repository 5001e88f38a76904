#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

// A picture in the interface: a sprite (a content path; empty for a plain
// rectangle of the colour) tinted by a colour. A disabled image is not drawn.
class Image : public ComponentOf<Image> {
 public:
  static constexpr std::string_view kTypeName = "Image";

  std::string sprite;
  Color color = Color::White();
  bool preserveAspect = false;
  // Takes touches for the element it sits on (a button's area).
  bool raycastTarget = true;
};

}  // namespace engine
