#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/NotationStyle.h"
#include "platform/LargeNumber.h"

namespace game {

// The text of one amount on a ritual row: a prefix and the amount's
// notation. A purchase rewrites every row, and formatting the amounts of
// the rows it did not touch was most of its cost; the notation depends only
// on the amount and the chosen style, so the text made last is handed out
// again while both are the same to the bit.
class AmountText {
 public:
  // `prefix` followed by Notations::Notation(amount) in the current style.
  const std::string& Of(std::string_view prefix, const engine::LargeNumber& amount);

 private:
  bool made_ = false;
  std::string prefix_;
  std::uint64_t mantissaBits_ = 0;
  std::int64_t exponent_ = 0;
  NotationStyle style_ = NotationStyle::Letters;
  std::string text_;
};

}  // namespace game
