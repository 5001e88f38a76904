#include "persistence/DoubleTexts.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace game {

char* DoubleTexts::Write(double value, char* at) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Fibonacci hashing: the top bits of the product depend on every bit of the
  // value, where the low bits of a mantissa like 2.5 are all zero.
  Entry& entry = entries_[(bits * 0x9e3779b97f4a7c15ull) >> (64 - kSlotBits)];
  if (entry.size == 0 || entry.bits != bits) {
    const std::to_chars_result written = std::to_chars(entry.text, entry.text + kMaxSize, value);
    entry.bits = bits;
    entry.size = static_cast<std::uint8_t>(written.ptr - entry.text);
  }
  // The whole entry in one fixed-size copy, cheaper than one of the text's
  // own length; the caller gave room for it.
  std::memcpy(at, entry.text, kMaxSize);
  return at + entry.size;
}

}  // namespace game
