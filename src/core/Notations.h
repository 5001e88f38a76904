#pragma once

#include <map>
#include <string>

#include "platform/LargeNumber.h"

namespace game {

// The short texts the game shows for amounts: whole numbers up to 1000, then the mantissa in
// steps of a thousand followed by a letter ("12.34a", "1.50b"), and from 10^45 on by "e" and the
// power of ten ("25.00e45").
class Notations {
 public:
  Notations() = delete;

  // The amount with two decimals on the mantissa: Notation(12340) is "12.34a", Notation(999) is
  // "999", Notation(2.5e46) is "25.00e45". The mantissa is rounded, not carried into the next
  // letter: 999999 reads "1000.00a".
  static std::string Notation(const engine::LargeNumber& x);
  // The same without decimals: SmallNotation(25000) is "25a".
  static std::string SmallNotation(const engine::LargeNumber& x);

  // Power of ten -> its letter: 3 "a", 6 "b" ... 78 "z", then 81 "A" ... 90 "D".
  static const std::map<int, std::string>& prefixes();
};

}  // namespace game
