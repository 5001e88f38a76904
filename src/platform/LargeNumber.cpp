#include "platform/LargeNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The nearest doubles to 10^-308 ... 10^308, as literals so the compiler rounds each one
// correctly and the table is there before any static initialiser of another file needs it.
constexpr double kPowersOfTen[] = {
    1e-308, 1e-307, 1e-306, 1e-305, 1e-304, 1e-303, 1e-302, 1e-301, 1e-300, 1e-299, 1e-298, 1e-297,
    1e-296, 1e-295, 1e-294, 1e-293, 1e-292, 1e-291, 1e-290, 1e-289, 1e-288, 1e-287, 1e-286, 1e-285,
    1e-284, 1e-283, 1e-282, 1e-281, 1e-280, 1e-279, 1e-278, 1e-277, 1e-276, 1e-275, 1e-274, 1e-273,
    1e-272, 1e-271, 1e-270, 1e-269, 1e-268, 1e-267, 1e-266, 1e-265, 1e-264, 1e-263, 1e-262, 1e-261,
    1e-260, 1e-259, 1e-258, 1e-257, 1e-256, 1e-255, 1e-254, 1e-253, 1e-252, 1e-251, 1e-250, 1e-249,
    1e-248, 1e-247, 1e-246, 1e-245, 1e-244, 1e-243, 1e-242, 1e-241, 1e-240, 1e-239, 1e-238, 1e-237,
    1e-236, 1e-235, 1e-234, 1e-233, 1e-232, 1e-231, 1e-230, 1e-229, 1e-228, 1e-227, 1e-226, 1e-225,
    1e-224, 1e-223, 1e-222, 1e-221, 1e-220, 1e-219, 1e-218, 1e-217, 1e-216, 1e-215, 1e-214, 1e-213,
    1e-212, 1e-211, 1e-210, 1e-209, 1e-208, 1e-207, 1e-206, 1e-205, 1e-204, 1e-203, 1e-202, 1e-201,
    1e-200, 1e-199, 1e-198, 1e-197, 1e-196, 1e-195, 1e-194, 1e-193, 1e-192, 1e-191, 1e-190, 1e-189,
    1e-188, 1e-187, 1e-186, 1e-185, 1e-184, 1e-183, 1e-182, 1e-181, 1e-180, 1e-179, 1e-178, 1e-177,
    1e-176, 1e-175, 1e-174, 1e-173, 1e-172, 1e-171, 1e-170, 1e-169, 1e-168, 1e-167, 1e-166, 1e-165,
    1e-164, 1e-163, 1e-162, 1e-161, 1e-160, 1e-159, 1e-158, 1e-157, 1e-156, 1e-155, 1e-154, 1e-153,
    1e-152, 1e-151, 1e-150, 1e-149, 1e-148, 1e-147, 1e-146, 1e-145, 1e-144, 1e-143, 1e-142, 1e-141,
    1e-140, 1e-139, 1e-138, 1e-137, 1e-136, 1e-135, 1e-134, 1e-133, 1e-132, 1e-131, 1e-130, 1e-129,
    1e-128, 1e-127, 1e-126, 1e-125, 1e-124, 1e-123, 1e-122, 1e-121, 1e-120, 1e-119, 1e-118, 1e-117,
    1e-116, 1e-115, 1e-114, 1e-113, 1e-112, 1e-111, 1e-110, 1e-109, 1e-108, 1e-107, 1e-106, 1e-105,
    1e-104, 1e-103, 1e-102, 1e-101, 1e-100, 1e-99,  1e-98,  1e-97,  1e-96,  1e-95,  1e-94,  1e-93,
    1e-92,  1e-91,  1e-90,  1e-89,  1e-88,  1e-87,  1e-86,  1e-85,  1e-84,  1e-83,  1e-82,  1e-81,
    1e-80,  1e-79,  1e-78,  1e-77,  1e-76,  1e-75,  1e-74,  1e-73,  1e-72,  1e-71,  1e-70,  1e-69,
    1e-68,  1e-67,  1e-66,  1e-65,  1e-64,  1e-63,  1e-62,  1e-61,  1e-60,  1e-59,  1e-58,  1e-57,
    1e-56,  1e-55,  1e-54,  1e-53,  1e-52,  1e-51,  1e-50,  1e-49,  1e-48,  1e-47,  1e-46,  1e-45,
    1e-44,  1e-43,  1e-42,  1e-41,  1e-40,  1e-39,  1e-38,  1e-37,  1e-36,  1e-35,  1e-34,  1e-33,
    1e-32,  1e-31,  1e-30,  1e-29,  1e-28,  1e-27,  1e-26,  1e-25,  1e-24,  1e-23,  1e-22,  1e-21,
    1e-20,  1e-19,  1e-18,  1e-17,  1e-16,  1e-15,  1e-14,  1e-13,  1e-12,  1e-11,  1e-10,  1e-9,
    1e-8,   1e-7,   1e-6,   1e-5,   1e-4,   1e-3,   1e-2,   1e-1,   1e0,    1e1,    1e2,    1e3,
    1e4,    1e5,    1e6,    1e7,    1e8,    1e9,    1e10,   1e11,   1e12,   1e13,   1e14,   1e15,
    1e16,   1e17,   1e18,   1e19,   1e20,   1e21,   1e22,   1e23,   1e24,   1e25,   1e26,   1e27,
    1e28,   1e29,   1e30,   1e31,   1e32,   1e33,   1e34,   1e35,   1e36,   1e37,   1e38,   1e39,
    1e40,   1e41,   1e42,   1e43,   1e44,   1e45,   1e46,   1e47,   1e48,   1e49,   1e50,   1e51,
    1e52,   1e53,   1e54,   1e55,   1e56,   1e57,   1e58,   1e59,   1e60,   1e61,   1e62,   1e63,
    1e64,   1e65,   1e66,   1e67,   1e68,   1e69,   1e70,   1e71,   1e72,   1e73,   1e74,   1e75,
    1e76,   1e77,   1e78,   1e79,   1e80,   1e81,   1e82,   1e83,   1e84,   1e85,   1e86,   1e87,
    1e88,   1e89,   1e90,   1e91,   1e92,   1e93,   1e94,   1e95,   1e96,   1e97,   1e98,   1e99,
    1e100,  1e101,  1e102,  1e103,  1e104,  1e105,  1e106,  1e107,  1e108,  1e109,  1e110,  1e111,
    1e112,  1e113,  1e114,  1e115,  1e116,  1e117,  1e118,  1e119,  1e120,  1e121,  1e122,  1e123,
    1e124,  1e125,  1e126,  1e127,  1e128,  1e129,  1e130,  1e131,  1e132,  1e133,  1e134,  1e135,
    1e136,  1e137,  1e138,  1e139,  1e140,  1e141,  1e142,  1e143,  1e144,  1e145,  1e146,  1e147,
    1e148,  1e149,  1e150,  1e151,  1e152,  1e153,  1e154,  1e155,  1e156,  1e157,  1e158,  1e159,
    1e160,  1e161,  1e162,  1e163,  1e164,  1e165,  1e166,  1e167,  1e168,  1e169,  1e170,  1e171,
    1e172,  1e173,  1e174,  1e175,  1e176,  1e177,  1e178,  1e179,  1e180,  1e181,  1e182,  1e183,
    1e184,  1e185,  1e186,  1e187,  1e188,  1e189,  1e190,  1e191,  1e192,  1e193,  1e194,  1e195,
    1e196,  1e197,  1e198,  1e199,  1e200,  1e201,  1e202,  1e203,  1e204,  1e205,  1e206,  1e207,
    1e208,  1e209,  1e210,  1e211,  1e212,  1e213,  1e214,  1e215,  1e216,  1e217,  1e218,  1e219,
    1e220,  1e221,  1e222,  1e223,  1e224,  1e225,  1e226,  1e227,  1e228,  1e229,  1e230,  1e231,
    1e232,  1e233,  1e234,  1e235,  1e236,  1e237,  1e238,  1e239,  1e240,  1e241,  1e242,  1e243,
    1e244,  1e245,  1e246,  1e247,  1e248,  1e249,  1e250,  1e251,  1e252,  1e253,  1e254,  1e255,
    1e256,  1e257,  1e258,  1e259,  1e260,  1e261,  1e262,  1e263,  1e264,  1e265,  1e266,  1e267,
    1e268,  1e269,  1e270,  1e271,  1e272,  1e273,  1e274,  1e275,  1e276,  1e277,  1e278,  1e279,
    1e280,  1e281,  1e282,  1e283,  1e284,  1e285,  1e286,  1e287,  1e288,  1e289,  1e290,  1e291,
    1e292,  1e293,  1e294,  1e295,  1e296,  1e297,  1e298,  1e299,  1e300,  1e301,  1e302,  1e303,
    1e304,  1e305,  1e306,  1e307,  1e308};
constexpr int kMinPowerOfTen = -308;
constexpr int kMaxPowerOfTen = 308;

double PowerOfTen(int power) {
  return kPowersOfTen[power - kMinPowerOfTen];
}

// Whole numbers below 8e15 and the fractions mixed with them have exponents in this zone, and
// there arithmetic goes through doubles to keep them exact. No sum, product or quotient of two
// such values overflows or sinks into the subnormal range. Elsewhere there is no whole number
// to keep exact, and aligning the mantissas directly is cheaper.
constexpr int64_t kExactZoneLow = -150;
constexpr int kExactZoneHigh = 15;

bool InExactZone(int64_t exponent) {
  return static_cast<uint64_t>(exponent - kExactZoneLow) <=
         static_cast<uint64_t>(kExactZoneHigh - kExactZoneLow);
}

// Pow goes through std::pow while the base and the result stay within this exponent.
constexpr double kPowDoubleRange = 300;

__extension__ typedef unsigned __int128 Uint128;

constexpr uint64_t kFractionBits = (uint64_t{1} << 52) - 1;
constexpr uint64_t kExponentOfOne = uint64_t{1023} << 52;

constexpr std::array<uint64_t, 20> kWholePowersOfTen = [] {
  std::array<uint64_t, 20> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// 5^27 is the last power of five below 2^63.
constexpr int kMaxPowerOfFive = 27;
constexpr std::array<uint64_t, kMaxPowerOfFive + 1> kPowersOfFive = [] {
  std::array<uint64_t, kMaxPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// mantissa x 10^exponent for 0 <= exponent <= 15, snapped to the nearest whole number when the
// exact product lies within 2^-52 (relative) of it, twice the most that rounding a whole number
// to a mantissa can move it. 115 is stored as 1.15, whose double is not exactly 115/100, and
// the rounded product 1.15 * 100 can miss 115 by an ulp or two. The product is taken exactly as
// significand x 5^exponent x 2^k, so the snap decides on the true distance.
double ScaleSnappingToWhole(double mantissa, int exponent) {
  if (mantissa == 0) return 0;
  const uint64_t bits = std::bit_cast<uint64_t>(mantissa);
  const uint64_t significand = (bits & kFractionBits) | (uint64_t{1} << 52);
  const int binary_exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
  // |mantissa| x 10^exponent = product x 2^-shift, with shift from 34 to 52 for a normalised
  // mantissa, so the fraction lies in the low word.
  const int shift = -(binary_exponent + exponent);
  const Uint128 product = Uint128{significand} * kPowersOfFive[exponent];
  const auto high = static_cast<uint64_t>(product >> 64);
  const auto low = static_cast<uint64_t>(product);
  uint64_t whole = (high << (64 - shift)) | (low >> shift);
  const uint64_t unit = uint64_t{1} << shift;
  uint64_t gap = low & (unit - 1);
  if (gap >= unit / 2) {
    ++whole;
    gap = unit - gap;
  }
  const uint64_t tolerance = (high << 12) | (low >> 52);  // product x 2^-52
  if (gap > tolerance) return mantissa * PowerOfTen(exponent);
  const double snapped = static_cast<double>(whole);
  return mantissa < 0 ? -snapped : snapped;
}

// The double of normalised components whose exponent lies within the double range.
double InRangeToDouble(double mantissa, int64_t exponent) {
  if (exponent < 0) return mantissa / PowerOfTen(static_cast<int>(-exponent));
  if (exponent > kExactZoneHigh) return mantissa * PowerOfTen(static_cast<int>(exponent));
  return ScaleSnappingToWhole(mantissa, static_cast<int>(exponent));
}

// Rounds |value| < 2^63 down or up to a whole number without a library call.
double FloorSmall(double value) {
  const double truncated = static_cast<double>(static_cast<int64_t>(value));
  return truncated > value ? truncated - 1 : truncated;
}
double CeilingSmall(double value) {
  const double truncated = static_cast<double>(static_cast<int64_t>(value));
  return truncated < value ? truncated + 1 : truncated;
}

constexpr double kLn10 = 2.302585092994045684;
constexpr double kInverseLn10 = 0.4342944819032518277;
constexpr double kLog10Of2 = 0.3010299956639811952;

// log10 for 1 <= m < 10 in a handful of multiplications: a library call is several times
// slower, and Log10 runs for every notation text. m = 2^k x c x (1 + r), c = 1 + i/128 taken
// from the top fraction bits, so log10 m = k log10 2 + log10 c + log1p(r) / ln 10 with
// 0 <= r < 1/128, where eight terms of the log1p series are exact to the last bit. m = 1 gives
// exactly 0, which the notation's floor of the logarithm at powers of ten relies on.
constexpr int kLogTableBits = 7;
constexpr int kLogTableSize = 1 << kLogTableBits;

struct LogTableEntry {
  double inverse;  // 1 / c
  double log10;    // log10 c
};

// log(c) = 2 atanh((c - 1) / (c + 1)), summed at compile time until the terms vanish.
constexpr double CompileTimeLog(double c) {
  const double s = (c - 1) / (c + 1);
  double term = s;
  double sum = 0;
  for (int n = 1; term != 0; n += 2, term *= s * s) sum += term / n;
  return 2 * sum;
}

constexpr std::array<LogTableEntry, kLogTableSize> kLogTable = [] {
  std::array<LogTableEntry, kLogTableSize> table{};
  for (int i = 0; i < kLogTableSize; ++i) {
    const double c = 1 + static_cast<double>(i) / kLogTableSize;
    table[i] = {1 / c, CompileTimeLog(c) * kInverseLn10};
  }
  return table;
}();

// The n-th coefficient of log1p(r) / ln 10 = (r - r^2/2 + r^3/3 - ...) / ln 10.
constexpr double Log1pCoefficient(int n) {
  return (n % 2 == 1 ? 1 : -1) / (n * kLn10);
}

double Log10OfMantissa(double m) {
  const uint64_t bits = std::bit_cast<uint64_t>(m);
  const int k = static_cast<int>(bits >> 52) - 1023;
  const auto i = static_cast<int>((bits >> (52 - kLogTableBits)) & (kLogTableSize - 1));
  // y = m / 2^k in [1, 2) and c are y's bits with fewer fraction bits: y - c is exact.
  constexpr uint64_t kBelowTableBits = (uint64_t{1} << (52 - kLogTableBits)) - 1;
  const double y = std::bit_cast<double>((bits & kFractionBits) | kExponentOfOne);
  const double c =
      std::bit_cast<double>((bits & kFractionBits & ~kBelowTableBits) | kExponentOfOne);
  const double r = (y - c) * kLogTable[i].inverse;
  // The series in Estrin's grouping: half the dependent steps of Horner's.
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double p01 = Log1pCoefficient(1) + Log1pCoefficient(2) * r;
  const double p23 = Log1pCoefficient(3) + Log1pCoefficient(4) * r;
  const double p45 = Log1pCoefficient(5) + Log1pCoefficient(6) * r;
  const double p67 = Log1pCoefficient(7) + Log1pCoefficient(8) * r;
  const double series = r * ((p01 + r2 * p23) + r4 * (p45 + r2 * p67));
  return (k * kLog10Of2 + kLogTable[i].log10) + series;
}

// Up to 15 significant digits of a finite positive double, rounded to nearest, trailing zeros
// dropped: the value is about digits[0].digits[1...] x 10^exponent.
struct Digits {
  char digits[24];
  int count;
  int exponent;
};

Digits SignificantDigits(double magnitude) {
  Digits result{};
  if (magnitude < 1e15 && magnitude == FloorSmall(magnitude)) {
    // Whole numbers need no rounding: write them directly, far faster than a general conversion.
    char reversed[20];
    int length = 0;
    for (auto n = static_cast<uint64_t>(magnitude); n != 0; n /= 10) {
      reversed[length++] = static_cast<char>('0' + n % 10);
    }
    result.exponent = length - 1;
    for (int i = 0; i < length; ++i) result.digits[i] = reversed[length - 1 - i];
    result.count = length;
  } else {
    // "d.dddddddddddddde+XX"
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    result.digits[0] = text[0];
    std::copy(text + 2, text + 16, result.digits + 1);
    result.count = 15;
    const char* exponent_text = text + 17;
    if (*exponent_text == '+') ++exponent_text;
    std::from_chars(exponent_text, end, result.exponent);
  }
  while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
  return result;
}

// digits[0].digits[1...], the point only when there are decimals.
void AppendScientificDigits(std::string& out, const Digits& d) {
  out += d.digits[0];
  if (d.count > 1) {
    out += '.';
    out.append(d.digits + 1, d.count - 1);
  }
}

// The digits at their place: "1234.5", "0.0015", "1200".
void AppendPlacedDigits(std::string& out, const Digits& d) {
  if (d.exponent < 0) {
    out += "0.";
    out.append(-d.exponent - 1, '0');
    out.append(d.digits, d.count);
    return;
  }
  const int whole_digits = d.exponent + 1;
  if (d.count <= whole_digits) {
    out.append(d.digits, d.count);
    out.append(whole_digits - d.count, '0');
    return;
  }
  out.append(d.digits, whole_digits);
  out += '.';
  out.append(d.digits + whole_digits, d.count - whole_digits);
}

// A double in the 15-digit general format: placed digits for exponents -4 to 14, otherwise
// scientific with a signed exponent of at least two digits ("1E+15", "1.5E-06").
void AppendGeneralDouble(std::string& out, double value) {
  if (value < 0) out += '-';
  const Digits d = SignificantDigits(std::fabs(value));
  if (d.exponent > -5 && d.exponent < 15) {
    AppendPlacedDigits(out, d);
    return;
  }
  AppendScientificDigits(out, d);
  out += d.exponent < 0 ? "E-" : "E+";
  const int size = std::abs(d.exponent);
  if (size < 10) out += '0';
  out += std::to_string(size);
}

// Beyond this exponent a fixed-point text would be mostly zeros and unreasonably long, so the
// fixed format gives the mantissa its decimals and an exponent instead.
constexpr int64_t kMaxFixedExponent = 4096;

bool AllZeroDigits(const char* begin, const char* end) {
  return std::all_of(begin, end, [](char c) { return c == '0' || c == '.'; });
}

// "00" "01" ... "99": writing two digits per division halves the chain of dependent divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr size_t kShortStringCapacity = 15;

// The number of decimal digits of n; 0 for 0.
int DecimalDigitCount(uint64_t n) {
  const int estimate = (std::bit_width(n) * 1233) >> 12;  // floor(bit width x log10 2)
  return estimate + 1 - (n < kWholePowersOfTen[estimate]);
}

// units / 10^decimals in fixed point, with "-" in front when negative. The digits go straight
// into the string, which is returned by name so that it is not copied either: copying digits
// just written byte by byte stalls on store forwarding and costs more than the digits.
std::string FixedUnits(uint64_t units, int decimals, bool negative) {
  const int digits = std::max(DecimalDigitCount(units), decimals + 1);
  // Filled to the short-string capacity first: a fixed length lets the compiler fill it inline
  // instead of calling memset, and shrinking it then costs nothing.
  std::string text(kShortStringCapacity, '0');
  text.resize(static_cast<size_t>(negative + digits + (decimals > 0)), '0');
  char* p = text.data() + text.size();
  const auto write_pair = [&p, &units] {
    p -= 2;
    std::copy_n(kDigitPairs.data() + 2 * (units % 100), 2, p);
    units /= 100;
  };
  int left = decimals;
  for (; left >= 2; left -= 2) write_pair();
  if (left == 1) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (decimals > 0) *--p = '.';
  while (units >= 10) write_pair();
  if (units > 0) *--p = static_cast<char>('0' + units);  // otherwise the prefilled zero stays
  if (negative) text[0] = '-';
  return text;
}

// round(|mantissa| x 10^scale) for 0 <= scale <= 27, computed exactly from the mantissa's bits;
// nullopt from 2^49 on. Half rounds away from zero, and so does anything within 2^-52 (relative)
// below half: 1234.5 is stored as 1.2345 x 10^3, a hair below the half, and must still round
// as 1234.5. Below 2^49 the snap of ToDouble cannot change the result, so no double is needed.
std::optional<uint64_t> RoundedUnits(double mantissa, int scale) {
  const uint64_t bits = std::bit_cast<uint64_t>(mantissa);
  const uint64_t significand = (bits & kFractionBits) | (uint64_t{1} << 52);
  // |mantissa| x 10^scale = product x 2^-shift, the shift from 22 to 52.
  const int shift = 1075 - static_cast<int>((bits >> 52) & 0x7ff) - scale;
  const Uint128 product = Uint128{significand} * kPowersOfFive[scale];
  const auto high = static_cast<uint64_t>(product >> 64);
  const auto low = static_cast<uint64_t>(product);
  if ((high >> shift) != 0) return std::nullopt;
  const uint64_t whole = (high << (64 - shift)) | (low >> shift);
  if (whole >= (uint64_t{1} << 49)) return std::nullopt;
  const uint64_t rest = low & ((uint64_t{1} << shift) - 1);
  const uint64_t tolerance = (high << 12) | (low >> 52);  // product x 2^-52
  return whole + (rest + tolerance >= uint64_t{1} << (shift - 1));
}

// A double in fixed point with the given decimals, half away from zero; "-" only in front of a
// digit that is not zero. For what RoundedUnits leaves: values below one unit of the last
// decimal, and from 2^49 units on.
std::string FixedDouble(double value, int decimals) {
  const double scaled = std::fabs(value) * PowerOfTen(decimals);
  if (decimals <= kExactZoneHigh && scaled < 0x1p53) {
    auto units = static_cast<uint64_t>(scaled);
    if (scaled - static_cast<double>(units) >= 0.5) ++units;
    return FixedUnits(units, decimals, value < 0 && units != 0);
  }
  char text[160];
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  const char* begin = text;
  if (*begin == '-' && AllZeroDigits(begin + 1, end)) ++begin;
  return std::string(begin, end);
}

// "F", "Fn" or "Fnn" (either case) -> the decimals; nullopt for any other format.
std::optional<int> FixedDecimals(std::string_view format) {
  if (format.empty() || (format[0] != 'F' && format[0] != 'f') || format.size() > 3) {
    return std::nullopt;
  }
  if (format.size() == 1) return 2;
  int decimals = 0;
  for (char c : format.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    decimals = decimals * 10 + (c - '0');
  }
  return decimals;
}

// Scales by table rather than by branch: whether a mantissa sum or product reaches 10 is as
// good as random.
constexpr double kCarryScale[] = {1.0, 0.1};
constexpr double kBorrowScale[] = {1.0, 10.0};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

LargeNumber::LargeNumber(int value) : LargeNumber(FromDouble(value)) {}
LargeNumber::LargeNumber(long value) : LargeNumber(FromDouble(static_cast<double>(value))) {}
LargeNumber::LargeNumber(long long value) : LargeNumber(FromDouble(static_cast<double>(value))) {}
LargeNumber::LargeNumber(unsigned int value) : LargeNumber(FromDouble(value)) {}
LargeNumber::LargeNumber(unsigned long value)
    : LargeNumber(FromDouble(static_cast<double>(value))) {}
LargeNumber::LargeNumber(unsigned long long value)
    : LargeNumber(FromDouble(static_cast<double>(value))) {}
LargeNumber::LargeNumber(float value) : LargeNumber(FromDouble(value)) {}
LargeNumber::LargeNumber(double value) : LargeNumber(FromDouble(value)) {}

LargeNumber LargeNumber::FromDouble(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased_exponent == 0 || biased_exponent == 0x7ff) [[unlikely]] {
    if (value == 0 || std::isnan(value)) return {};
    if (std::isinf(value)) return FromComponents(value < 0 ? -1 : 1, kMaxExponent);
    // Subnormal: lift into the normal range, where the powers of ten are in the table.
    const LargeNumber lifted = FromDouble(value * 1e20);
    return LargeNumber(lifted.mantissa_, lifted.exponent_ - 20, Normalised{});
  }
  // floor(binary exponent x log10 2), exact over the whole double range with this constant;
  // the decimal exponent is that or one more.
  int exponent = ((biased_exponent - 1023) * 315653) >> 20;
  exponent += std::fabs(value) >= PowerOfTen(exponent + 1);
  // Up to 10^22 the powers are exact and a quotient rounds once, which keeps whole numbers
  // recoverable; beyond, multiplying by the reciprocal is as good and cheaper.
  double mantissa = exponent >= 0 && exponent <= 22 ? value / PowerOfTen(exponent)
                                                    : value * PowerOfTen(-exponent);
  // Within an ulp of a power of ten the mantissa can round to 10, or just below 1.
  const double size = std::fabs(mantissa);
  if (size >= 10 || size < 1) [[unlikely]] {
    if (size >= 10) ++exponent;
    mantissa = mantissa < 0 ? -1 : 1;
  }
  return LargeNumber(mantissa, exponent, Normalised{});
}

LargeNumber LargeNumber::Normalise(double mantissa, int64_t exponent) {
  const LargeNumber scaled = FromDouble(mantissa);
  if (scaled.mantissa_ == 0 || !std::isfinite(mantissa)) return scaled;
  exponent = std::clamp(exponent, -2 * kMaxExponent, 2 * kMaxExponent) + scaled.exponent_;
  if (exponent < -kMaxExponent) return {};
  return LargeNumber(scaled.mantissa_, std::min(exponent, kMaxExponent), Normalised{});
}

LargeNumber LargeNumber::FromComponents(double mantissa, int64_t exponent) {
  // Saved values come normalised already, and FromDouble would keep such a mantissa anyway.
  return Checked(mantissa, exponent);
}

LargeNumber LargeNumber::Checked(double mantissa, int64_t exponent) {
  const double size = std::fabs(mantissa);
  if (size >= 1 && size < 10 && exponent <= kMaxExponent && exponent >= -kMaxExponent) {
    return LargeNumber(mantissa, exponent, Normalised{});
  }
  return Normalise(mantissa, exponent);
}

LargeNumber LargeNumber::Add(const LargeNumber& a, const LargeNumber& b) {
  if (InExactZone(a.exponent_) && InExactZone(b.exponent_)) {
    return FromDouble(InRangeToDouble(a.mantissa_, a.exponent_) +
                      InRangeToDouble(b.mantissa_, b.exponent_));
  }
  // Zero's exponent says nothing of its size.
  if (a.mantissa_ == 0) return b;
  if (b.mantissa_ == 0) return a;
  // The operands are at most kLostDecades apart here.
  const bool a_larger = a.exponent_ >= b.exponent_;
  const LargeNumber& larger = a_larger ? a : b;
  const LargeNumber& smaller = a_larger ? b : a;
  double sum =
      larger.mantissa_ +
      smaller.mantissa_ * PowerOfTen(static_cast<int>(smaller.exponent_ - larger.exponent_));
  const bool carry = std::fabs(sum) >= 10;
  sum *= kCarryScale[carry];
  return Checked(sum, larger.exponent_ + carry);
}

bool LargeNumber::LessWithSigns(const LargeNumber& a, const LargeNumber& b) {
  if (a.exponent_ == b.exponent_) return a.mantissa_ < b.mantissa_;
  const int sign_a = (a.mantissa_ > 0) - (a.mantissa_ < 0);
  const int sign_b = (b.mantissa_ > 0) - (b.mantissa_ < 0);
  if (sign_a != sign_b) return sign_a < sign_b;
  // Zero's exponent is 0, so equal signs with different exponents are both positive or both
  // negative, and a larger exponent means a larger magnitude.
  return sign_a > 0 ? a.exponent_ < b.exponent_ : a.exponent_ > b.exponent_;
}

LargeNumber operator*(const LargeNumber& a, const LargeNumber& b) {
  if (InExactZone(a.exponent_) && InExactZone(b.exponent_)) {
    return LargeNumber::FromDouble(InRangeToDouble(a.mantissa_, a.exponent_) *
                                   InRangeToDouble(b.mantissa_, b.exponent_));
  }
  double product = a.mantissa_ * b.mantissa_;
  const bool carry = std::fabs(product) >= 10;
  product *= kCarryScale[carry];
  return LargeNumber::Checked(product, a.exponent_ + b.exponent_ + carry);
}

LargeNumber operator/(const LargeNumber& a, const LargeNumber& b) {
  if (InExactZone(a.exponent_) && InExactZone(b.exponent_)) {
    return LargeNumber::FromDouble(InRangeToDouble(a.mantissa_, a.exponent_) /
                                   InRangeToDouble(b.mantissa_, b.exponent_));
  }
  // Dividing by a power of ten, as the notation does, needs no division.
  double quotient = b.mantissa_ == 1 ? a.mantissa_ : a.mantissa_ / b.mantissa_;
  const bool borrow = std::fabs(quotient) < 1;
  quotient *= kBorrowScale[borrow];
  return LargeNumber::Checked(quotient, a.exponent_ - b.exponent_ - borrow);
}

LargeNumber LargeNumber::FloorBelow() const {
  if (exponent_ < 0) return mantissa_ < 0 ? LargeNumber(-1) : LargeNumber();
  return FromDouble(FloorSmall(ScaleSnappingToWhole(mantissa_, static_cast<int>(exponent_))));
}

LargeNumber LargeNumber::CeilingBelow() const {
  if (exponent_ < 0) return mantissa_ > 0 ? LargeNumber(1) : LargeNumber();
  return FromDouble(CeilingSmall(ScaleSnappingToWhole(mantissa_, static_cast<int>(exponent_))));
}

LargeNumber LargeNumber::Pow(const LargeNumber& base, const LargeNumber& exponent) {
  if (exponent.mantissa_ == 0) return 1;
  const double power = exponent.ToDouble();
  const bool whole = std::fabs(power) >= 0x1p52 || power == FloorSmall(power);
  if (base.mantissa_ == 1 && whole) {
    // A power of ten to a whole power is another power of ten, exactly.
    if (base.exponent_ == 0) return 1;
    const double product = static_cast<double>(base.exponent_) * power;
    if (product > static_cast<double>(kMaxExponent)) return FromComponents(1, kMaxExponent);
    if (product < -static_cast<double>(kMaxExponent)) return {};
    return LargeNumber(1, base.exponent_ * static_cast<int64_t>(power), Normalised{});
  }
  if (base.mantissa_ == 0)
    return exponent.mantissa_ > 0 ? LargeNumber() : FromComponents(1, kMaxExponent);
  bool negative = false;
  if (base.mantissa_ < 0) {
    if (!whole) return {};
    negative = std::fabs(power) < 0x1p53 && (static_cast<int64_t>(power) & 1) != 0;
  }
  const double log10 =
      (Log10OfMantissa(std::fabs(base.mantissa_)) + static_cast<double>(base.exponent_)) * power;
  if (std::fabs(static_cast<double>(base.exponent_)) < kPowDoubleRange &&
      std::fabs(log10) < kPowDoubleRange) {
    return FromDouble(std::pow(base.ToDouble(), power));
  }
  return FromLog10(log10, negative);
}

LargeNumber LargeNumber::FromLog10(double log10, bool negative) {
  if (std::isnan(log10) || log10 < -static_cast<double>(kMaxExponent)) return {};
  if (log10 > static_cast<double>(kMaxExponent)) {
    return FromComponents(negative ? -1 : 1, kMaxExponent);
  }
  const double whole = std::floor(log10);
  const double mantissa = std::exp((log10 - whole) * kLn10);
  return Normalise(negative ? -mantissa : mantissa, static_cast<int64_t>(whole));
}

double LargeNumber::Log10() const {
  if (mantissa_ > 0) return Log10OfMantissa(mantissa_) + static_cast<double>(exponent_);
  return mantissa_ == 0 ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::quiet_NaN();
}

double LargeNumber::ToDouble() const {
  if (exponent_ >= kMinPowerOfTen && exponent_ <= kMaxPowerOfTen) {
    return InRangeToDouble(mantissa_, exponent_);
  }
  if (exponent_ > 0) return mantissa_ * std::numeric_limits<double>::infinity();
  // Subnormal results, down to the smallest double.
  if (exponent_ >= kMinPowerOfTen - 16) {
    return mantissa_ / PowerOfTen(kMaxPowerOfTen) /
           PowerOfTen(static_cast<int>(-exponent_) - kMaxPowerOfTen);
  }
  return 0;
}

std::string LargeNumber::ToString() const {
  if (mantissa_ == 0) return "0";
  std::string out;
  if (exponent_ >= -6 && exponent_ <= 20) {
    AppendGeneralDouble(out, ToDouble());
    return out;
  }
  if (mantissa_ < 0) out += '-';
  // The 15-digit rounding may carry the mantissa to 10: the exponent then takes it.
  const Digits d = SignificantDigits(std::fabs(mantissa_));
  AppendScientificDigits(out, d);
  const int64_t exponent = exponent_ + d.exponent;
  out += exponent >= 0 ? "E+" : "E";
  out += std::to_string(exponent);
  return out;
}

std::string LargeNumber::ToString(std::string_view format) const {
  const std::optional<int> decimals = FixedDecimals(format);
  if (!decimals) return ToString();
  const int n = *decimals;
  // Below half a unit of the last decimal everything rounds to zero.
  if (mantissa_ == 0 || exponent_ < -1 - n) return n == 0 ? "0" : "0." + std::string(n, '0');
  const int64_t scale = exponent_ + n;  // value x 10^n = mantissa x 10^scale
  if (scale >= 0 && scale <= kMaxPowerOfFive) {
    if (const std::optional<uint64_t> units = RoundedUnits(mantissa_, static_cast<int>(scale))) {
      return FixedUnits(*units, n, mantissa_ < 0 && *units != 0);
    }
  }
  if (exponent_ <= kExactZoneHigh) return FixedDouble(ToDouble(), n);
  std::string out;
  if (exponent_ <= kMaxFixedExponent) {
    // A double has no more digits to give: the mantissa's, then zeros.
    if (mantissa_ < 0) out += '-';
    const Digits d = SignificantDigits(std::fabs(mantissa_));
    const int64_t whole_digits = exponent_ + d.exponent + 1;
    out.append(d.digits, d.count);
    out.append(static_cast<size_t>(whole_digits - d.count), '0');
    if (n > 0) {
      out += '.';
      out.append(n, '0');
    }
    return out;
  }
  out = FixedDouble(mantissa_, n);
  int64_t exponent = exponent_;
  const size_t sign = mantissa_ < 0 ? 1 : 0;
  if (std::min(out.find('.'), out.size()) - sign > 1) {  // rounding carried the mantissa to 10
    out = FixedDouble(mantissa_ < 0 ? -1 : 1, n);
    ++exponent;
  }
  out += "E+";
  out += std::to_string(exponent);
  return out;
}

std::optional<LargeNumber> LargeNumber::Parse(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t number_start = i;
  // The leading significant digits, and the decimal exponent of the first of them.
  char leading[40];
  size_t leading_count = 0;
  int64_t leading_exponent = 0;
  bool significant = false;
  size_t digit_count = 0;
  const auto take_digit = [&](char c, int64_t place) {
    ++digit_count;
    if (!significant && c != '0') {
      significant = true;
      leading_exponent = place;
    }
    if (significant && leading_count < sizeof leading) leading[leading_count++] = c;
  };
  size_t whole_start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const auto whole_digits = static_cast<int64_t>(i - whole_start);
  for (size_t k = whole_start; k < i; ++k) {
    take_digit(text[k], whole_digits - 1 - static_cast<int64_t>(k - whole_start));
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (int64_t place = -1; i < text.size() && IsDigit(text[i]); ++i, --place) {
      take_digit(text[i], place);
    }
  }
  if (digit_count == 0) return std::nullopt;
  int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    if (i == text.size()) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      const int digit = text[i] - '0';
      if (exponent > (kMaxExponent - digit) / 10) return std::nullopt;
      exponent = exponent * 10 + digit;
    }
    if (exponent_negative) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  if (!significant) return LargeNumber();
  const int64_t total = leading_exponent + exponent;
  if (total > kMaxExponent || total < -kMaxExponent) return std::nullopt;
  double value = 0;
  if (total >= -6 && total <= 20) {
    // ToString writes these from a double: read them back as one, rounding once.
    std::from_chars(text.data() + number_start, text.data() + text.size(), value);
    return FromDouble(negative ? -value : value);
  }
  char mantissa_text[sizeof leading + 1];
  mantissa_text[0] = leading[0];
  mantissa_text[1] = '.';
  std::copy(leading + 1, leading + leading_count, mantissa_text + 2);
  std::from_chars(mantissa_text, mantissa_text + leading_count + 1, value);
  return Normalise(negative ? -value : value, total);
}

}  // namespace engine
