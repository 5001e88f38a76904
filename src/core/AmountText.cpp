#include "rituals/AmountText.h"

#include <bit>

#include "core/Notations.h"

namespace game {

const std::string& AmountText::Of(std::string_view prefix, const engine::LargeNumber& amount) {
  // The bits, not the value: 0 and -0 compare equal but need not print alike.
  const auto mantissaBits = std::bit_cast<std::uint64_t>(amount.mantissa());
  const NotationStyle style = Notations::style();
  if (made_ && mantissaBits == mantissaBits_ && amount.exponent() == exponent_ && style == style_ &&
      prefix == prefix_)
    return text_;
  made_ = true;
  prefix_ = prefix;
  mantissaBits_ = mantissaBits;
  exponent_ = amount.exponent();
  style_ = style;
  text_ = prefix;
  text_ += Notations::Notation(amount);
  return text_;
}

}  // namespace game
