#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A real number of any size the game can reach: a double mantissa times a power of ten with a
// 64-bit exponent. Values stay normalised (1 <= |mantissa| < 10; zero is 0 x 10^0), so one value
// has one representation and the comparisons read the components directly.
//
// Whole numbers below 8e15 are exact. While both operands fit in a double the arithmetic runs on
// doubles and renormalises through one canonical conversion, and turning components back into a
// double snaps to the whole number they stand for, so LargeNumber(100) + 15 == LargeNumber(115)
// holds component for component, as comparing a balance with a price needs. Beyond the double
// range the mantissas are aligned instead; an operand more than 17 decades smaller is lost.
class LargeNumber {
 public:
  // Exponents saturate here, far beyond anything a game reaches, so sums of two exponents never
  // overflow. A result above it keeps the limit; a result below its negative becomes zero.
  static constexpr int64_t kMaxExponent = 1'000'000'000'000'000'000;

  constexpr LargeNumber() = default;
  // The numeric constructors are implicit on purpose: game code mixes plain numbers into the
  // arithmetic and comparisons. Integers up to 8e15 are exact; a non-finite double becomes zero
  // (NaN) or the saturated largest value of its sign (infinity).
  LargeNumber(int value);                 // NOLINT(google-explicit-constructor)
  LargeNumber(long value);                // NOLINT(google-explicit-constructor)
  LargeNumber(long long value);           // NOLINT(google-explicit-constructor)
  LargeNumber(unsigned int value);        // NOLINT(google-explicit-constructor)
  LargeNumber(unsigned long value);       // NOLINT(google-explicit-constructor)
  LargeNumber(unsigned long long value);  // NOLINT(google-explicit-constructor)
  LargeNumber(float value);               // NOLINT(google-explicit-constructor)
  LargeNumber(double value);              // NOLINT(google-explicit-constructor)

  // mantissa x 10^exponent for any finite mantissa (0.5, 12.5, 0 ...), normalised; restores
  // saved values exactly when given the components of a normalised value.
  static LargeNumber FromComponents(double mantissa, int64_t exponent);

  double mantissa() const { return mantissa_; }
  int64_t exponent() const { return exponent_; }

  LargeNumber operator-() const { return LargeNumber(0.0 - mantissa_, exponent_, Normalised{}); }

  // Ordinary arithmetic, normalised. Dividing by zero gives zero for 0 / 0 and otherwise the
  // saturated largest value of the dividend's sign.
  friend LargeNumber operator+(const LargeNumber& a, const LargeNumber& b);
  friend LargeNumber operator-(const LargeNumber& a, const LargeNumber& b);
  friend LargeNumber operator*(const LargeNumber& a, const LargeNumber& b);
  friend LargeNumber operator/(const LargeNumber& a, const LargeNumber& b);
  LargeNumber& operator+=(const LargeNumber& other) { return *this = *this + other; }
  LargeNumber& operator-=(const LargeNumber& other) { return *this = *this - other; }
  LargeNumber& operator*=(const LargeNumber& other) { return *this = *this * other; }
  LargeNumber& operator/=(const LargeNumber& other) { return *this = *this / other; }

  // Exact equality of the components: values computed by the same steps from the same inputs
  // are equal, and so are whole numbers however they were reached.
  friend bool operator==(const LargeNumber& a, const LargeNumber& b) {
    return a.mantissa_ == b.mantissa_ && a.exponent_ == b.exponent_;
  }
  // Ordering by value.
  friend bool operator<(const LargeNumber& a, const LargeNumber& b) {
    if (a.exponent_ == b.exponent_) return a.mantissa_ < b.mantissa_;
    const int sign_a = (a.mantissa_ > 0) - (a.mantissa_ < 0);
    const int sign_b = (b.mantissa_ > 0) - (b.mantissa_ < 0);
    if (sign_a != sign_b) return sign_a < sign_b;
    return sign_a > 0 ? a.exponent_ < b.exponent_ : a.exponent_ > b.exponent_;
  }
  friend bool operator>(const LargeNumber& a, const LargeNumber& b) { return b < a; }
  friend bool operator<=(const LargeNumber& a, const LargeNumber& b) { return !(b < a); }
  friend bool operator>=(const LargeNumber& a, const LargeNumber& b) { return !(a < b); }

  // The whole number at or below / at or above. From 10^16 on every value counts as whole.
  LargeNumber Floor() const;
  LargeNumber Ceiling() const;

  // base^exponent. Exact for a power of ten raised to a whole exponent (10^E), as accurate as
  // std::pow while the result fits in a double, and through logarithms beyond. A negative base
  // needs a whole exponent (otherwise the result is zero); 0^0 is 1, 0 to a negative power is
  // the saturated largest value.
  static LargeNumber Pow(const LargeNumber& base, const LargeNumber& exponent);

  // The base-10 logarithm: -infinity for zero, NaN for a negative value.
  double Log10() const;

  // The nearest double, snapped to the whole number within a few ulps; +-infinity beyond the
  // double range, zero below it.
  double ToDouble() const;

  // The general text form: "0"; a value of exponent -6 to 20 as its double in 15-digit general
  // format ("115", "0.5", "1E+15", "1.5E-06"); any other as its mantissa in that format, "E",
  // a "+" for a positive exponent and the exponent ("1.5E+21", "2.5E-7").
  std::string ToString() const;
  // "Fn" (or "fn"): fixed point with n decimals, half away from zero ("F2" of 12.345678 is
  // "12.35"; "F" alone means "F2"). Beyond 10^15 the mantissa's 15 significant digits are
  // followed by zeros; beyond 10^4096 the mantissa gets n decimals and an "E+" exponent instead.
  // Any other format writes the general form.
  std::string ToString(std::string_view format) const;

  // Reads every text ToString writes and plain decimal texts with an optional sign, point and
  // exponent ("25", "-3.25", ".5", "1.5E+21", "1e1000"); nullopt for anything else, including
  // spaces and exponents beyond kMaxExponent.
  static std::optional<LargeNumber> Parse(std::string_view text);

 private:
  struct Normalised {};
  constexpr LargeNumber(double mantissa, int64_t exponent, Normalised)
      : mantissa_(mantissa), exponent_(exponent) {}

  static LargeNumber FromDouble(double value);
  static LargeNumber Normalise(double mantissa, int64_t exponent);
  static LargeNumber AddAligned(const LargeNumber& a, const LargeNumber& b);
  static LargeNumber FromLog10(double log10, bool negative);

  double mantissa_ = 0.0;
  int64_t exponent_ = 0;
};

}  // namespace engine
