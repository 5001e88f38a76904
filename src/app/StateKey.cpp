/*
 * Walks the JSON tree one dotted name at a time, moving a pointer down without copying any value,
 * and stops with an error at the first name that does not resolve.
 */
#include "app/StateKey.h"

#include <optional>

#include "app/ScriptLine.h"

namespace app {

const nlohmann::json* FindStateKey(const nlohmann::json& state, std::string_view key,
                                   std::string& error) {
  const nlohmann::json* value = &state;
  std::string_view rest = key;
  while (!rest.empty()) {
    const std::size_t dot = rest.find('.');
    const std::string name(rest.substr(0, dot));
    const std::optional<long long> index = ParseInteger(name);
    // A number counts as an index only inside an array; in an object the same text is looked up as
    // a key.
    if (value->is_array() && index && *index >= 0 &&
        *index < static_cast<long long>(value->size())) {
      value = &(*value)[static_cast<std::size_t>(*index)];
    } else if (value->is_object() && value->contains(name)) {
      value = &(*value)[name];
    } else {
      error = "the state has no key '" + std::string(key) + "'";
      return nullptr;
    }
    rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
  }
  return value;
}

}  // namespace app
