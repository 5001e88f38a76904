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
// Whole numbers below 8e15 are exact. Where both operands have exponents from -150 to 15 (all
// such whole numbers and the fractions mixed with them) the arithmetic runs on doubles and
// renormalises through one canonical conversion, and turning components back into a double snaps
// to the whole number they stand for, so LargeNumber(100) + 15 == LargeNumber(115) holds
// component for component, as comparing a balance with a price needs. Elsewhere the mantissas
// are combined directly. In a sum, an operand more than 17 decades below the other is lost.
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
  friend LargeNumber operator+(const LargeNumber& a, const LargeNumber& b) {
    // Checked inline: for values spread over many decades this is the common case.
    const int64_t gap = a.exponent_ - b.exponent_;
    if (gap > kLostDecades && a.mantissa_ != 0) return a;
    if (gap < -kLostDecades && b.mantissa_ != 0) return b;
    return Add(a, b);
  }
  friend LargeNumber operator-(const LargeNumber& a, const LargeNumber& b) { return a + -b; }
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
    // Both positive is the common case: the exponent decides, then the mantissa.
    if ((a.mantissa_ < b.mantissa_ ? a.mantissa_ : b.mantissa_) > 0) {
      return a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.mantissa_ < b.mantissa_);
    }
    return LessWithSigns(a, b);
  }
  friend bool operator>(const LargeNumber& a, const LargeNumber& b) { return b < a; }
  friend bool operator<=(const LargeNumber& a, const LargeNumber& b) { return !(b < a); }
  friend bool operator>=(const LargeNumber& a, const LargeNumber& b) { return !(a < b); }

  // The whole number at or below / at or above. From 10^16 on every value counts as whole.
  LargeNumber Floor() const { return exponent_ >= kFirstWholeExponent ? *this : FloorBelow(); }
  LargeNumber Ceiling() const { return exponent_ >= kFirstWholeExponent ? *this : CeilingBelow(); }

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
  // format, digits in place for decimal exponents -4 to 14 ("115", "0.5", "0.0001") and
  // scientific otherwise ("1E+15", "1E-05", "1.5E-06"); any other value as its mantissa in that
  // format, "E", a "+" for a positive exponent and the exponent ("1.5E+21", "2.5E-7").
  std::string ToString() const;
  // "Fn" (or "fn", n up to 99): fixed point with n decimals ("F2" of 12.345678 is "12.35"; "F"
  // alone means "F2"). Halves round away from zero, and so does a value a few ulps below a half,
  // as 1234.5 stored as 1.2345 x 10^3 is. Beyond 10^15 the mantissa's 15 significant digits are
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

  // An operand this many decades below the other cannot reach its last bit.
  static constexpr int64_t kLostDecades = 17;

  // From 10^16 on every double is whole, and so is every value.
  static constexpr int64_t kFirstWholeExponent = 16;

  static LargeNumber FromDouble(double value);
  static LargeNumber Add(const LargeNumber& a, const LargeNumber& b);
  static bool LessWithSigns(const LargeNumber& a, const LargeNumber& b);
  LargeNumber FloorBelow() const;
  LargeNumber CeilingBelow() const;
  static LargeNumber Normalise(double mantissa, int64_t exponent);
  // Takes mantissa and exponent as they are when already normalised, else normalises them.
  static LargeNumber Checked(double mantissa, int64_t exponent);
  static LargeNumber FromLog10(double log10, bool negative);

  double mantissa_ = 0.0;
  int64_t exponent_ = 0;
};

}  // namespace engine
