/*
 * Turns the two words of an `expect` command into a check and runs it against the state's JSON.
 * Read settles once how VALUE is taken: as parsed JSON, as a plain word or, after `~`, as JSON
 * with a tolerance. MetBy then looks up the key, and Matches chooses between exact comparison and
 * Close, which walks nested arrays and objects.
 */
#include "app/Expectation.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/ScriptLine.h"
#include "app/StateKey.h"
#include "core/QuotedWord.h"

namespace app {
namespace {

std::optional<nlohmann::json> ReadJson(std::string_view text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

// `~VALUE±TOL` splits into VALUE and TOL; without a tolerance TOL is empty.
std::pair<std::string_view, std::string_view> SplitTolerance(std::string_view text) {
  for (const std::string_view sign : {"±", "+-"}) {
    const std::size_t at = text.rfind(sign);
    if (at != std::string_view::npos) return {text.substr(0, at), text.substr(at + sign.size())};
  }
  return {text, {}};
}

}  // namespace

std::optional<Expectation> Expectation::Read(std::string key, std::string value,
                                             std::string& error) {
  // Copied, not moved: `value` is still read below.
  Expectation expectation(std::move(key), value);
  if (!value.empty() && value.front() == '~') {
    expectation.approximate_ = true;
    const std::string_view body = std::string_view(value).substr(1);
    // Read whole first, so that a `+-` inside a JSON string is no tolerance.
    expectation.json_ = ReadJson(body);
    // `~100±5` is not JSON as a whole, so it splits into 100 and 5 and accepts 95 to 105. `~5±`
    // yields an empty tolerance, leaves json_ unset and ends in the error below.
    const auto [number, tolerance] = SplitTolerance(body);
    if (!expectation.json_ && !tolerance.empty()) {
      expectation.tolerance_ = ParseDouble(tolerance);
      if (!expectation.tolerance_ || *expectation.tolerance_ < 0) {
        error.assign("'").append(tolerance).append("' is not a tolerance (a number, 0 or more)");
        return std::nullopt;
      }
      expectation.json_ = ReadJson(number);
    }
    if (!expectation.json_) {
      error = game::QuotedWord(value) + " is not a number or JSON text after '~'";
      return std::nullopt;
    }
    return expectation;
  }
  expectation.json_ = ReadJson(value);
  // Unquoted JSON text loses its inner quotes to the script's word splitting;
  // saying so beats reporting a mismatch with a word that looks right.
  if (!expectation.json_ && !value.empty() && (value.front() == '[' || value.front() == '{')) {
    error =
        game::QuotedWord(value) + " is not JSON text (in a quoted word, write its quotes as \\\")";
    return std::nullopt;
  }
  return expectation;
}

bool Expectation::MetBy(const nlohmann::json& state, std::string& error) const {
  const nlohmann::json* actual = FindStateKey(state, key_, error);
  if (actual == nullptr) return false;
  if (Matches(*actual)) return true;
  error = "expected " + key_ + " to be " + written_ + ", but it is " + actual->dump();
  return false;
}

bool Expectation::Matches(const nlohmann::json& actual) const {
  if (approximate_) return Close(*json_, actual);
  // `expect souls 44` parses as the number 44, which does not equal a state string "44"; comparing
  // the written text first makes it match.
  if (actual.is_string() && actual.get_ref<const std::string&>() == written_) return true;
  return json_ && *json_ == actual;
}

bool Expectation::Close(const nlohmann::json& expected, const nlohmann::json& actual) const {
  if (expected.is_number()) {
    if (!actual.is_number()) return false;
    const double want = expected.get<double>();
    // The default grows with the expected value: 50000 allows 5, while 0.5 allows 0.0001, since
    // the scale never drops below 1.
    const double allowed = tolerance_ ? *tolerance_ : kTolerance * std::max(1.0, std::abs(want));
    return std::abs(actual.get<double>() - want) <= allowed;
  }
  if (expected.is_array()) {
    // The sizes are compared first because std::equal reads as many elements of `actual` as
    // `expected` has.
    if (!actual.is_array() || actual.size() != expected.size()) return false;
    return std::equal(expected.begin(), expected.end(), actual.begin(),
                      [this](const auto& e, const auto& a) { return Close(e, a); });
  }
  if (expected.is_object()) {
    // With equal sizes, finding every expected name also rules out extra ones in `actual`.
    if (!actual.is_object() || actual.size() != expected.size()) return false;
    for (const auto& [name, value] : expected.items()) {
      const auto found = actual.find(name);
      if (found == actual.end() || !Close(value, *found)) return false;
    }
    return true;
  }
  // Strings, booleans and null must match exactly even after `~`.
  return expected == actual;
}

}  // namespace app
