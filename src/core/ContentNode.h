#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// Broken authored content: the message names the file, the entry and the
// field. The game does not start on broken content.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value of an authored JSON file that knows where it stands, so that every
// complaint about it can say so ("content/intro.json: messages[2]: expected
// a string, found a number").
class ContentNode {
 public:
  // Reads and parses `file`; `shownAs` is the name messages use for it.
  static ContentNode Load(const std::filesystem::path& file, const std::string& shownAs);
  ContentNode(nlohmann::json value, std::string file, std::string path);

  // A field that must be there.
  ContentNode operator[](const std::string& field) const;
  // A field that may be left out.
  std::optional<ContentNode> Optional(const std::string& field) const;
  bool Has(const std::string& field) const;

  std::string String() const;
  // A string that must not be empty.
  std::string Name() const;
  double Number() const;
  // A number a float can hold: one beyond its range fails rather than
  // becoming infinite.
  float Float() const;
  // A number at least `least`.
  double NumberAtLeast(double least) const;
  // A float at least `least`.
  float FloatAtLeast(double least) const;
  // A whole number an int can hold; one beyond its range fails as too
  // large or too small rather than wrapping.
  int Integer() const;
  // A whole number at least `least`.
  int IntegerAtLeast(int least) const;
  bool Bool() const;
  std::vector<ContentNode> Array() const;
  std::vector<ContentNode> NonEmptyArray() const;

  // Throws a ContentError about this value.
  [[noreturn]] void Fail(const std::string& problem) const;
  // "file: path".
  std::string where() const;
  const nlohmann::json& json() const { return value_; }

 private:
  [[noreturn]] void Expected(const char* what) const;
  float Narrow(double number) const;

  nlohmann::json value_;
  std::string file_;
  std::string path_;
};

}  // namespace game
