#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StrictNumbers.h"

namespace app {

using game::ParseDouble;
using game::ParseInteger;

// Splits one script line into words: spaces separate them, double quotes
// keep spaces inside one word (\" and \\ escape, \n is a line break), '#'
// outside quotes starts a comment. Returns nullopt with `error` set for an unclosed quote.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error);

}  // namespace app
