#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/NotationStyle.h"
#include "platform/LargeNumber.h"

namespace game {

// The text of one amount on a panel row: a prefix and the amount as a
// formatter writes it. A purchase rewrites every row, and formatting the
// amounts of the rows it did not touch was most of its cost; the formatters
// depend only on the amount and the chosen notation style, so the text made
// last is handed out again while amount, style, prefix and formatter are all
// the same.
class AmountText {
 public:
  // Writes an amount in the current notation style.
  using Format = std::string (*)(const engine::LargeNumber&);

  // `prefix` followed by `format(amount)`.
  const std::string& Of(std::string_view prefix, const engine::LargeNumber& amount,
                        Format format = DefaultFormat());

 private:
  static Format DefaultFormat();

  bool made_ = false;
  std::string prefix_;
  std::uint64_t mantissaBits_ = 0;
  std::int64_t exponent_ = 0;
  NotationStyle style_ = NotationStyle::Letters;
  Format format_ = nullptr;
  std::string text_;
};

}  // namespace game
