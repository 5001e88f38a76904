#pragma once

#include <optional>
#include <string_view>

namespace game {

// Strict number readers for words of a script or a command line: the whole
// word must be the number, a leading '+' is allowed, and a double must be
// finite.
std::optional<double> ParseDouble(std::string_view word);
std::optional<long long> ParseInteger(std::string_view word);

}  // namespace game
