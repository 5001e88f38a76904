#include "core/QuotedWord.h"

namespace game {

std::string QuotedWord(std::string_view word) {
  constexpr std::size_t kLongest = 200;
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + s + "'".
  std::string quoted = "'";
  quoted += word.substr(0, kLongest);
  if (word.size() <= kLongest) return quoted += '\'';
  quoted += "...' (";
  quoted += std::to_string(word.size());
  quoted += " characters)";
  return quoted;
}

}  // namespace game
