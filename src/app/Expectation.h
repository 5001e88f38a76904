#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace app {

// What a script's `expect KEY VALUE` asks of the game's state. VALUE is read
// as JSON text where it is one (numbers, true, false, null, arrays,
// objects); a state value that is a string is compared with VALUE as written,
// so `expect souls 44` and `expect seeds 1.5E+21` match the text the state
// shows for a balance. `~VALUE` lets every number in VALUE differ from the
// state's by kTolerance of its size (at least kTolerance itself);
// `~VALUE±TOL` (or `~VALUE+-TOL`) by TOL.
class Expectation {
 public:
  static constexpr double kTolerance = 1e-4;

  // Reads the two words of the command. nullopt, with `error` naming the
  // word, for a VALUE that starts like JSON text but is not, or a `~VALUE`
  // whose value or tolerance is not a number or JSON text.
  static std::optional<Expectation> Read(std::string key, std::string value, std::string& error);

  // True when the value at the key in `state` (as the `state` command prints
  // it) is the expected one. Otherwise false, with `error` saying that the
  // key is missing or what the value is instead.
  bool MetBy(const nlohmann::json& state, std::string& error) const;

 private:
  Expectation(std::string key, std::string written)
      : key_(std::move(key)), written_(std::move(written)) {}

  bool Matches(const nlohmann::json& actual) const;
  bool Close(const nlohmann::json& expected, const nlohmann::json& actual) const;

  std::string key_;
  std::string written_;                 // VALUE as the script gives it
  std::optional<nlohmann::json> json_;  // VALUE read as JSON, when it is
  bool approximate_ = false;
  std::optional<double> tolerance_;  // an absolute TOL, when given
};

}  // namespace app
