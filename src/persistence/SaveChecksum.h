#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The checksum that closes a save's text: the 64-bit xxHash (XXH64, seed 0)
// of every byte before it, so that a bit changed anywhere in the records,
// by a failing disk or a hand, makes the save read as damaged rather than
// load with one record the less. Fast enough to be no weight on a save
// taken every few frames at high game speeds.
class SaveChecksum {
 public:
  // What comes between the records and the checksum's 16 digits; the
  // checksum covers the text up to it.
  static constexpr std::string_view kKey = ",\"checksum\":\"";
  static constexpr std::size_t kDigits = 16;

  static std::uint64_t Of(std::string_view bytes);
  // `object`, the text of a JSON object without a checksum, with its
  // checksum appended as the writer appends it: for a save put together
  // by other means, such as an edit made on purpose.
  static std::string Signed(std::string_view object);
  // The 16 lowercase hexadecimal digits of a checksum.
  static std::string Text(std::uint64_t checksum);
};

}  // namespace game
