/*
 * Turns a whole word into a number, or into nullopt if any of it is left unread.
 */
#include "core/StrictNumbers.h"

#include <charconv>
#include <cmath>

namespace game {

std::optional<double> ParseDouble(std::string_view word) {
  // from_chars takes a minus sign but no plus, so one is dropped first.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Trailing characters fail, as in "12x"; from_chars also reads "inf" and "nan", which isfinite
  // rejects.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<long long> ParseInteger(std::string_view word) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace game
