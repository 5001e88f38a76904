/*
 * Remembers the text made last and rebuilds it only when one of its inputs differs. The returned
 * reference points at the stored string, so the next call with other inputs overwrites what an
 * earlier caller still holds.
 */
#include "core/AmountText.h"

#include <bit>

#include "core/Notations.h"

namespace game {

AmountText::Format AmountText::DefaultFormat() {
  return &Notations::Notation;
}

const std::string& AmountText::Of(std::string_view prefix, const engine::LargeNumber& amount,
                                  Format format) {
  // The bits, not the value: 0 and -0 compare equal but need not print alike.
  const auto mantissaBits = std::bit_cast<std::uint64_t>(amount.mantissa());
  const NotationStyle style = Notations::style();
  if (made_ && mantissaBits == mantissaBits_ && amount.exponent() == exponent_ && style == style_ &&
      format == format_ && prefix == prefix_)
    return text_;
  made_ = true;
  prefix_ = prefix;
  mantissaBits_ = mantissaBits;
  exponent_ = amount.exponent();
  style_ = style;
  format_ = format;
  text_ = prefix;
  text_ += format(amount);
  return text_;
}

}  // namespace game
