#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

// The value a state key names inside `state` (the JSON the `state` command
// prints): dots separate the names of nested keys, a number picks an element
// of a list (`equipment.1.uid`), and the empty key names the whole state.
// Returns nullptr, with `error` naming the key, when there is no such value.
// The result points into `state` and lives as long as it does.
const nlohmann::json* FindStateKey(const nlohmann::json& state, std::string_view key,
                                   std::string& error);

}  // namespace app
