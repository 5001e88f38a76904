/*
 * Lifts amounts below zero or one to that floor. The int and double overloads convert and
 * delegate, so each comparison is written once.
 */
#include "core/ErrorHandler.h"

namespace game {

using engine::LargeNumber;

LargeNumber ErrorHandler::LimitZero(const LargeNumber& num) {
  return num <= 0 ? 0 : num;
}

LargeNumber ErrorHandler::LimitZero(int num) {
  return LimitZero(LargeNumber(num));
}

LargeNumber ErrorHandler::LimitOne(const LargeNumber& num) {
  return num <= 1 ? 1 : num;
}

LargeNumber ErrorHandler::LimitOne(double num) {
  return LimitOne(LargeNumber(num));
}

}  // namespace game
