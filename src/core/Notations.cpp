#include "core/Notations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace game {
namespace {

using engine::LargeNumber;

// The letters of 10^3, 10^6, ... 10^90, in order.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCD";

// Up to this amount the number is written as it is.
const LargeNumber& PlainUpTo() {
  static const LargeNumber kPlainUpTo = 1000;
  return kPlainUpTo;
}

// From this amount on the letters give way to "e" and the power of ten.
const LargeNumber& ScientificFrom() {
  static const LargeNumber kScientificFrom = 1e45;
  return kScientificFrom;
}

// Up to here floor(log10 x) and 3 floor(d / 3) are exact in int64_t, and so equal to the same
// steps in LargeNumber, which are several times slower.
constexpr double kIntegerLogLimit = 1e15;

// x with its mantissa in steps of a thousand, E = power_of_ten. One named string throughout,
// so that it is neither copied nor moved: copying characters just written byte by byte stalls
// on store forwarding, which would cost more than the rest of the notation.
std::string WithPower(const LargeNumber& x, int64_t power_of_ten,
                      std::string_view mantissa_format) {
  std::string text = (x / LargeNumber::FromComponents(1, power_of_ten)).ToString(mantissa_format);
  if (x < ScientificFrom()) {
    text += kLetters[power_of_ten / 3 - 1];  // what prefixes() maps power_of_ten to
  } else {
    char exponent[24];
    const char* end = std::to_chars(exponent, exponent + sizeof exponent, power_of_ten).ptr;
    text += 'e';
    for (const char* c = exponent; c != end; ++c) text += *c;
  }
  return text;
}

// floor(log10 x) for x > 1000. With a mantissa clear of 10 and a moderate exponent the
// logarithm's fraction stays below 1 even after rounding, and the floor is the exponent itself;
// only the rest needs the logarithm.
double FloorLog10(const LargeNumber& x) {
  if (x.mantissa() < 9.9999 && x.exponent() < (int64_t{1} << 32)) {
    return static_cast<double>(x.exponent());
  }
  return std::floor(x.Log10());
}

std::string Format(const LargeNumber& x, std::string_view mantissa_format) {
  if (x <= PlainUpTo()) return x.ToString("F0");
  const double digits = FloorLog10(x);
  if (digits < kIntegerLogLimit) {
    // x / Pow(10, E) with E = 3 floor(digits / 3); FromComponents(1, E) is that power exactly
    // as Pow gives it.
    return WithPower(x, static_cast<int64_t>(digits) / 3 * 3, mantissa_format);
  }
  // Beyond 10^(10^15) follow the arithmetic through LargeNumber, roundings included.
  const LargeNumber power = (LargeNumber(digits) / 3).Floor() * 3;
  return (x / LargeNumber::Pow(10, power)).ToString(mantissa_format) + "e" + power.ToString();
}

// x as its mantissa and "e" and a power of ten that is a multiple of `step` (1 for
// scientific, 3 for engineering), the mantissa below 10^step once rounded.
std::string FormatWithExponent(const LargeNumber& x, int64_t step,
                               std::string_view mantissa_format) {
  if (x <= PlainUpTo()) return x.ToString("F0");
  const double digits = FloorLog10(x);
  if (digits >= kIntegerLogLimit) {
    const LargeNumber power = (LargeNumber(digits) / step).Floor() * step;
    return (x / LargeNumber::Pow(10, power)).ToString(mantissa_format) + "e" + power.ToString();
  }
  int64_t power = static_cast<int64_t>(digits) / step * step;
  std::string mantissa = (x / LargeNumber::FromComponents(1, power)).ToString(mantissa_format);
  // A mantissa that rounds up to 10^step (9.999 to "10.00") moves on to the next power.
  const std::size_t whole = std::min(mantissa.find('.'), mantissa.size());
  if (static_cast<int64_t>(whole) > step) {
    power += step;
    mantissa = (x / LargeNumber::FromComponents(1, power)).ToString(mantissa_format);
  }
  char exponent[24];
  const char* end = std::to_chars(exponent, exponent + sizeof exponent, power).ptr;
  mantissa += 'e';
  mantissa.append(exponent, static_cast<std::size_t>(end - exponent));
  return mantissa;
}

std::string FormatIn(const LargeNumber& x, NotationStyle style, std::string_view mantissa_format) {
  // A loss as large as a gain is written as short: a comparison window's
  // -1.50e shows where its digits would run out of any box.
  if (x < LargeNumber(-1000)) {
    std::string loss(1, '-');
    loss += FormatIn(LargeNumber(0) - x, style, mantissa_format);
    return loss;
  }
  switch (style) {
    case NotationStyle::Scientific:
      return FormatWithExponent(x, 1, mantissa_format);
    case NotationStyle::Engineering:
      return FormatWithExponent(x, 3, mantissa_format);
    case NotationStyle::Letters:
      break;
  }
  return Format(x, mantissa_format);
}

constexpr std::pair<NotationStyle, std::string_view> kStyleNames[] = {
    {NotationStyle::Letters, "letters"},
    {NotationStyle::Scientific, "scientific"},
    {NotationStyle::Engineering, "engineering"}};

}  // namespace

std::string Notations::Notation(const LargeNumber& x) {
  return FormatIn(x, style_, "F2");
}

std::string Notations::SmallNotation(const LargeNumber& x) {
  return FormatIn(x, style_, "F0");
}

std::string Notations::Notation(const LargeNumber& x, NotationStyle style) {
  return FormatIn(x, style, "F2");
}

std::string Notations::SmallNotation(const LargeNumber& x, NotationStyle style) {
  return FormatIn(x, style, "F0");
}

std::string_view Notations::NameOf(NotationStyle style) {
  for (const auto& [known, name] : kStyleNames)
    if (known == style) return name;
  return kStyleNames[0].second;
}

std::optional<NotationStyle> Notations::StyleNamed(std::string_view name) {
  for (const auto& [style, known] : kStyleNames)
    if (known == name) return style;
  return std::nullopt;
}

const std::map<int, std::string>& Notations::prefixes() {
  static const std::map<int, std::string> kPrefixes = [] {
    std::map<int, std::string> prefixes;
    int power = 3;
    for (char letter : kLetters) {
      prefixes[power] = letter;
      power += 3;
    }
    return prefixes;
  }();
  return kPrefixes;
}

}  // namespace game
