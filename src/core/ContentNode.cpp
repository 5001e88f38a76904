/*
 * Wraps parsed JSON values so that a failed check can name the file and the place inside it. Load
 * parses a whole file into a root node with an empty path; operator[], Optional and Array then
 * hand out child nodes, each with its own copy of the value and an extended path. The typed
 * readers check the kind before the range and report through Fail, which throws, so a value that
 * is returned meets the reader's rule. PathTracker serves Load alone, to locate a number that does
 * not fit.
 */
#include "core/ContentNode.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace game {
namespace {

const char* KindOf(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "true or false";
    // Signed, unsigned and floating-point numbers are separate types in the library and share this
    // wording.
    default:
      return "a number";
  }
}

// A folder opens as a stream that reads nothing, which the parser would
// report as "unexpected end of input".
void RequireFile(const std::filesystem::path& file, const std::string& shownAs) {
  // With an error code the status call does not throw. A missing file passes both tests below and
  // is left for Load's open to report.
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(file, ignored);
  if (std::filesystem::is_directory(status))
    throw ContentError(shownAs + ": is a folder, not a file");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw ContentError(shownAs + ": is not a regular file");
}
// Follows a parse to the value it stopped at, named as ContentNode names
// paths ("stages[2].health"): nlohmann reports a number too large for a
// double without saying where it stands.
class PathTracker : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Frames run from outermost to innermost. A list adds its index in brackets, an object its key,
  // with a dot before it unless it comes first: "stages", index 2 and "health" give
  // "stages[2].health".
  std::string path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        // Piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + s + "]".
        path += '[';
        path += std::to_string(frame.index);
        path += ']';
      } else {
        if (!path.empty()) path += '.';
        path += frame.key;
      }
    }
    return path;
  }
  const std::string& lastToken() const { return lastToken_; }

  bool null() override { return Read(); }
  bool boolean(bool) override { return Read(); }
  bool number_integer(number_integer_t) override { return Read(); }
  bool number_unsigned(number_unsigned_t) override { return Read(); }
  bool number_float(number_float_t, const string_t&) override { return Read(); }
  bool string(string_t&) override { return Read(); }
  bool binary(binary_t&) override { return Read(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& key) override {
    // The key arrives before its value, so the frame already names the field if the parse stops
    // inside that value.
    frames_.back().key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  // The parser calls this for a number out of range too. Returning false stops it with the frames
  // still open, so path() names the value at fault.
  bool parse_error(std::size_t, const std::string& lastToken,
                   const nlohmann::detail::exception&) override {
    lastToken_ = lastToken;
    return false;
  }

 private:
  struct Frame {
    bool array;
    std::size_t index;  // of the item being read
    std::string key;    // of the field being read
  };
  bool Open(bool array) {
    frames_.push_back({array, 0, {}});
    return true;
  }
  // A finished list or object is itself a value of its parent, so it is counted there once its own
  // frame is gone: in [[1], 2] the outer index moves from 0 to 1 when the inner list closes.
  bool Close() {
    frames_.pop_back();
    return Read();
  }
  // A value of the innermost list or object is complete.
  bool Read() {
    // Only lists count their values; in an object the next key replaces the name, and a top-level
    // value has no frame at all.
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }

  std::vector<Frame> frames_;
  std::string lastToken_;
};

}  // namespace

ContentNode ContentNode::Load(const std::filesystem::path& file, const std::string& shownAs) {
  RequireFile(file, shownAs);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(shownAs + ": cannot be read");
  // The whole text is kept in memory because a number out of range needs a second pass over it.
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  try {
    return ContentNode(nlohmann::json::parse(text), shownAs, "");
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(shownAs + ": not valid JSON: " + e.what());
  } catch (const nlohmann::json::out_of_range&) {
    // The second parse stops at the same number, this time with the tracker following. Its result
    // is ignored, since only the path and token matter, and Fail ends the function by throwing.
    PathTracker tracker;
    nlohmann::json::sax_parse(text, &tracker);
    ContentNode(nullptr, shownAs, tracker.path())
        .Fail("the number " + tracker.lastToken() + " is too large to hold");
  }
}

ContentNode::ContentNode(nlohmann::json value, std::string file, std::string path)
    : value_(std::move(value)), file_(std::move(file)), path_(std::move(path)) {}

std::string ContentNode::where() const {
  return path_.empty() ? file_ : file_ + ": " + path_;
}

void ContentNode::Fail(const std::string& problem) const {
  throw ContentError(where() + ": " + problem);
}

void ContentNode::Expected(const char* what) const {
  Fail(std::string("expected ") + what + ", found " + KindOf(value_));
}

// A value that is not an object has no fields, so Optional on a list yields nothing instead of
// failing. A field holding null counts as present.
bool ContentNode::Has(const std::string& field) const {
  return value_.is_object() && value_.contains(field);
}

ContentNode ContentNode::operator[](const std::string& field) const {
  if (!value_.is_object()) Expected("an object");
  const std::string path = path_.empty() ? field : path_ + "." + field;
  // The temporary node carries the field's own path, so the message names the missing field and
  // not just its parent.
  if (!value_.contains(field)) ContentNode(nullptr, file_, path).Fail("missing");
  return ContentNode(value_.at(field), file_, path);
}

std::optional<ContentNode> ContentNode::Optional(const std::string& field) const {
  if (!Has(field)) return std::nullopt;
  return (*this)[field];
}

std::string ContentNode::String() const {
  if (!value_.is_string()) Expected("a string");
  return value_.get<std::string>();
}

std::string ContentNode::Name() const {
  std::string text = String();
  if (text.empty()) Fail("must not be empty");
  return text;
}

double ContentNode::Number() const {
  // Whole numbers pass as well: 3 reads as 3.0.
  if (!value_.is_number()) Expected("a number");
  const double number = value_.get<double>();
  if (!std::isfinite(number)) Fail("must be a finite number");
  return number;
}

double ContentNode::NumberAtLeast(double least) const {
  const double number = Number();
  if (number < least) {
    std::ostringstream message;
    message << "must be at least " << least << ", is " << number;
    Fail(message.str());
  }
  return number;
}

float ContentNode::Narrow(double number) const {
  // The range is tested before the cast, because converting a double beyond float's range is
  // undefined. Very small values pass and may round to 0.
  constexpr double most = std::numeric_limits<float>::max();
  if (number > most || number < -most) {
    std::ostringstream message;
    if (number > 0)
      message << "is too large: at most " << most << ", is " << number;
    else
      message << "is too small: at least " << -most << ", is " << number;
    Fail(message.str());
  }
  return static_cast<float>(number);
}

float ContentNode::Float() const {
  return Narrow(Number());
}

float ContentNode::FloatAtLeast(double least) const {
  return Narrow(NumberAtLeast(least));
}

int ContentNode::Integer() const {
  constexpr long long most = std::numeric_limits<int>::max();
  constexpr long long least = std::numeric_limits<int>::min();
  const auto fail = [this](const auto&... parts) {
    std::ostringstream message;
    (message << ... << parts);
    Fail(message.str());
  };
  // The parser holds a number written with a fraction or exponent as floating point, so 3.0 is
  // refused just as 3.5 is. A whole number too big for 64 bits arrives that way too.
  if (value_.is_number_float()) fail("expected a whole number, found ", value_.get<double>());
  if (!value_.is_number_integer()) Expected("a whole number");
  // A number without a sign arrives unsigned; read as signed, one past the
  // signed 64-bit range would wrap round to a negative one.
  if (value_.is_number_unsigned()) {
    const auto number = value_.get<std::uint64_t>();
    // 3000000000 fails here, as the largest 32-bit int is 2147483647.
    if (number > static_cast<std::uint64_t>(most))
      fail("is too large: at most ", most, ", is ", number);
    return static_cast<int>(number);
  }
  // The parser stores negative numbers as signed, but a node built from a value made in code may
  // hold a positive one that way, so both limits are tested.
  const auto number = value_.get<long long>();
  if (number > most) fail("is too large: at most ", most, ", is ", number);
  if (number < least) fail("is too small: at least ", least, ", is ", number);
  return static_cast<int>(number);
}

int ContentNode::IntegerAtLeast(int least) const {
  const int number = Integer();
  if (number < least) {
    std::ostringstream message;
    message << "must be at least " << least << ", is " << number;
    Fail(message.str());
  }
  return number;
}

bool ContentNode::Bool() const {
  // 0, 1 and "true" are refused; nothing is converted.
  if (!value_.is_boolean()) Expected("true or false");
  return value_.get<bool>();
}

std::vector<ContentNode> ContentNode::Array() const {
  if (!value_.is_array()) Expected("a list");
  std::vector<ContentNode> items;
  // Item 2 of "messages" gets the path "messages[2]"; in a list at the root it is just "[2]".
  for (std::size_t i = 0; i < value_.size(); ++i)
    items.emplace_back(value_[i], file_, path_ + "[" + std::to_string(i) + "]");
  return items;
}

std::vector<ContentNode> ContentNode::NonEmptyArray() const {
  std::vector<ContentNode> items = Array();
  if (items.empty()) Fail("must not be an empty list");
  return items;
}

}  // namespace game
