/*
 * Stores the switch's state and matches its optional label to it.
 */
#include "platform/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  isOn_ = on;
  if (label != nullptr) label->text = on ? onLabel : offLabel;
}

}  // namespace engine
