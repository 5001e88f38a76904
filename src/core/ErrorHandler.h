#pragma once

#include "platform/LargeNumber.h"

namespace game {

// Clamps for amounts that must not fall below a floor, whatever arithmetic produced them.
class ErrorHandler {
 public:
  ErrorHandler() = delete;

  // num, or zero when num is not positive.
  static engine::LargeNumber LimitZero(const engine::LargeNumber& num);
  static engine::LargeNumber LimitZero(int num);
  // A double would silently pick the int overload and lose its fraction:
  // pass fractional amounts as LargeNumber.
  static engine::LargeNumber LimitZero(double num) = delete;
  // num, or one when num is at most one.
  static engine::LargeNumber LimitOne(const engine::LargeNumber& num);
  static engine::LargeNumber LimitOne(double num);
};

}  // namespace game
