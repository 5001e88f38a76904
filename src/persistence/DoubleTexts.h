#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// The shortest text that reads back to a double, exactly as std::to_chars
// writes it, remembered for the values written lately. A save writes the
// same prices, levels and incomes every few seconds, and the shortest form
// costs hundreds of instructions a number where a look-up costs a few.
// An entry is found by the whole bit pattern of its value, so it can only
// ever give that value's own text: nothing has to be forgotten when the
// game changes. Not thread-safe; one per writer.
class DoubleTexts {
 public:
  // The longest text of a double ("-2.2250738585072014e-308").
  static constexpr std::size_t kMaxSize = 24;

  // Writes the text of `value` at `at`, which must have room for kMaxSize
  // bytes (all of which may be written over), and returns the end of it.
  char* Write(double value, char* at);

 private:
  struct Entry {
    std::uint64_t bits = 0;
    std::uint8_t size = 0;  // 0 while the entry holds nothing
    char text[kMaxSize] = {};
  };
  // Enough for every number of a large save with room to spare; a value
  // whose slot is taken by another is written anew and takes the slot.
  static constexpr std::size_t kSlotBits = 10;

  std::array<Entry, std::size_t{1} << kSlotBits> entries_{};
};

}  // namespace game
