#include "core/Notations.h"

#include <string_view>

namespace game {
namespace {

using engine::LargeNumber;

// From this amount on the letters give way to "e" and the power of ten.
const LargeNumber& ScientificFrom() {
  static const LargeNumber kScientificFrom = 1e45;
  return kScientificFrom;
}

std::string Format(const LargeNumber& x, std::string_view mantissa_format) {
  if (x <= 1000) return x.ToString("F0");
  const LargeNumber digits = LargeNumber(x.Log10()).Floor();
  const LargeNumber power = (digits / 3).Floor() * 3;
  const LargeNumber mantissa = x / LargeNumber::Pow(10, power);
  if (x >= ScientificFrom()) return mantissa.ToString(mantissa_format) + "e" + power.ToString();
  return mantissa.ToString(mantissa_format) +
         Notations::prefixes().at(static_cast<int>(power.ToDouble()));
}

}  // namespace

std::string Notations::Notation(const LargeNumber& x) { return Format(x, "F2"); }

std::string Notations::SmallNotation(const LargeNumber& x) { return Format(x, "F0"); }

const std::map<int, std::string>& Notations::prefixes() {
  static const std::map<int, std::string> kPrefixes = [] {
    std::map<int, std::string> prefixes;
    int power = 3;
    for (char letter = 'a'; letter <= 'z'; ++letter, power += 3) prefixes[power] = letter;
    for (char letter = 'A'; letter <= 'D'; ++letter, power += 3) prefixes[power] = letter;
    return prefixes;
  }();
  return kPrefixes;
}

}  // namespace game
