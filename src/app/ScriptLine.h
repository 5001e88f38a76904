#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Splits one script line into words: spaces separate them, double quotes
// keep spaces inside one word (\" and \\ escape), '#' outside quotes starts a
// comment. Returns nullopt with `error` set for an unclosed quote.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error);

// Strict number readers: the whole word must be the number.
std::optional<double> ParseDouble(std::string_view word);
std::optional<long long> ParseInteger(std::string_view word);

}  // namespace app
