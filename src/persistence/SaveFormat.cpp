#include "persistence/SaveFormat.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "persistence/SaveChecksum.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveMoment.h"
#include "persistence/SaveRanges.h"
#include "persistence/SaveWriter.h"

namespace game {
namespace {

using engine::LargeNumber;
using nlohmann::json;

constexpr const char* kMomentForm = "YYYY-MM-DDTHH:MM:SS.mmm+HH:MM";

// ---- reading

// One value of the file being read. It names itself in messages by the
// path from the root, which is put together only for a message: a save has
// thousands of members.
class Node {
 public:
  explicit Node(const json& value) : value_(value) {}

  [[noreturn]] void Fail(const std::string& problem) const {
    const std::string path = Path();
    throw SaveFormatError((path.empty() ? std::string("the save") : path) + ": " + problem);
  }

  bool Has(const char* name) const { return value_.is_object() && value_.contains(name); }

  // The member `name`, which must be there.
  Node Member(const char* name) const {
    const auto found = value_.find(name);
    // The missing member has no value of its own, so a node with the parent's value and the
    // missing name is made just to fail; its path then ends in that name.
    if (found == value_.end()) Node(value_, this, name).Fail("is missing");
    return Node(*found, this, name);
  }

  Node Object() const {
    if (!value_.is_object()) Fail(Kind() + " instead of an object");
    return *this;
  }

  // Every entry of a list, each an object.
  template <class Decode>
  auto List(Decode decode) const {
    if (!value_.is_array()) Fail(Kind() + " instead of a list");
    std::vector<decltype(decode(*this))> records;
    records.reserve(value_.size());
    // The entry's node is a temporary that lives until decode returns, long enough for the
    // members' nodes that point back at it. An entry that is not an object fails under its index,
    // e.g. shopSaveData[3].
    for (std::size_t i = 0; i < value_.size(); ++i)
      records.push_back(decode(Node(value_[i], this, nullptr, i).Object()));
    return records;
  }

  bool Flag() const {
    if (!value_.is_boolean()) Fail(Kind() + " instead of true or false");
    return value_.get<bool>();
  }

  std::string Text() const {
    if (!value_.is_string()) Fail(Kind() + " instead of a text");
    return value_.get<std::string>();
  }

  // A 32-bit integer; its range is SaveRanges'.
  int Integer() const { return static_cast<int>(Whole(INT_MIN, INT_MAX)); }

  // A 64-bit integer; its range is SaveRanges'.
  long long Long() const { return Whole(LLONG_MIN, LLONG_MAX); }

  // A double-precision number, whole or not; its range is SaveRanges'.
  double Double() const {
    if (!value_.is_number()) Fail(Kind() + " instead of a number");
    const double number = value_.get<double>();
    if (!std::isfinite(number)) Fail(value_.dump() + " is not a finite number");
    return number;
  }

  // A single-precision number; its range is SaveRanges'.
  float Float() const {
    if (!value_.is_number()) Fail(Kind() + " instead of a number");
    const double number = value_.get<double>();
    // Tested as a double before the cast, because converting a value beyond float's range is
    // undefined. 1e39 is refused, as FLT_MAX is about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX)
      Fail(value_.dump() + " is beyond a single-precision number");
    return static_cast<float>(number);
  }

  // A large number; its range is SaveRanges'.
  LargeNumber Large() const {
    Object();
    // Both parts are read through nodes of their own, so a fault names e.g.
    // currencySaveData.mySeeds.exponent and not just the large number.
    const Node mantissa = Member("mantissa");
    if (!mantissa.value_.is_number()) mantissa.Fail(mantissa.Kind() + " instead of a number");
    const double m = mantissa.value_.get<double>();
    if (!std::isfinite(m)) mantissa.Fail("is not a finite number");
    const long long e =
        Member("exponent").Whole(-LargeNumber::kMaxExponent, LargeNumber::kMaxExponent);
    return LargeNumber::FromComponents(m, e);
  }

 private:
  // Reads a number written as an integer; 5.0 and 5e0 count as floats for the parser and are
  // refused. Both bounds are allowed values. Integer casts the result, so the bounds it passes
  // must fit an int.
  long long Whole(long long least, long long most) const {
    if (!value_.is_number_integer()) Fail(Kind() + " instead of a whole number");
    // The library keeps non-negative integers as unsigned 64-bit. One above LLONG_MAX would wrap
    // when read as signed, 18446744073709551615 becoming -1 and passing the range test, so it is
    // caught first.
    if (value_.is_number_unsigned() && value_.get<unsigned long long>() > LLONG_MAX)
      Fail(value_.dump() + " is outside " + Range(least, most));
    const long long number = value_.get<long long>();
    if (number < least || number > most) Fail(value_.dump() + " is outside " + Range(least, most));
    return number;
  }

  // Floats are tested before numbers in general, since is_number is true for both. Null is what
  // remains once JSON's other kinds are ruled out.
  std::string Kind() const {
    if (value_.is_number_float()) return "the number " + value_.dump();
    if (value_.is_number()) return "the whole number " + value_.dump();
    if (value_.is_string()) return "a text";
    if (value_.is_boolean()) return value_.dump();
    if (value_.is_array()) return "a list";
    if (value_.is_object()) return "an object";
    return "null";
  }

  template <class T>
  static std::string Range(T least, T most) {
    return std::string("the range ") + Number(least) + " to " + Number(most);
  }
  static std::string Number(long long n) { return std::to_string(n); }
  static std::string Number(double n) {
    json value = n;
    return value.dump();
  }

  // The name is kept as a bare pointer, so it must outlive the node; the callers pass string
  // literals. A null name marks a list entry, and only then does the index count.
  Node(const json& value, const Node* parent, const char* name, std::size_t index = 0)
      : value_(value), parent_(parent), name_(name), index_(index) {}

  // Built by recursion from the root down. A dot goes before a name only when something precedes
  // it: shopSaveData, then [3], then .myItemUID gives shopSaveData[3].myItemUID.
  std::string Path() const {
    if (parent_ == nullptr) return {};
    std::string path = parent_->Path();
    if (name_ == nullptr) {
      path += '[';
      path += std::to_string(index_);
      path += ']';
    } else {
      if (!path.empty()) path += '.';
      path += name_;
    }
    return path;
  }

  const json& value_;
  const Node* parent_ = nullptr;  // null for the root
  const char* name_ = nullptr;    // null for a list entry
  std::size_t index_ = 0;
};

// Each member of a record, as SaveFields declares them; a member that a
// later version added is not looked for in an earlier save, which leaves it
// as the record's default.
template <SaveRecord Record>
void Members(const Node& n, Record& record, int version);

void Take(const Node& n, int& value, int) {
  value = n.Integer();
}
void Take(const Node& n, long long& value, int) {
  value = n.Long();
}
void Take(const Node& n, float& value, int) {
  value = n.Float();
}
void Take(const Node& n, double& value, int) {
  value = n.Double();
}
void Take(const Node& n, bool& value, int) {
  value = n.Flag();
}
void Take(const Node& n, std::string& value, int) {
  value = n.Text();
}
void Take(const Node& n, LargeNumber& value, int) {
  value = n.Large();
}
template <SaveRecord Record>
void Take(const Node& n, Record& record, int version) {
  Members(n.Object(), record, version);
}
template <SaveRecord Record>
void Take(const Node& n, std::vector<Record>& records, int version) {
  records = n.List([version](const Node& entry) {
    Record record;
    Members(entry, record, version);
    return record;
  });
}

template <SaveRecord Record>
void Members(const Node& n, Record& record, int version) {
  ForEachSaveField<Record>([&n, &record, version](const auto& field) {
    if (version >= field.since) Take(n.Member(field.key.data()), record.*field.member, version);
  });
}

// From version 3 on a save closes with the checksum of every byte before
// it; an older one may have none, but one it has must hold.
void CheckChecksum(const std::string& text, const Node& root, int version) {
  if (version < 3 && !root.Has("checksum")) return;
  const Node checksum = root.Member("checksum");
  const std::string saved = checksum.Text();
  const std::size_t at = text.rfind(SaveChecksum::kKey);
  if (at == std::string::npos)
    checksum.Fail("is not where the game writes it, after the records: the file is damaged");
  const std::string found =
      SaveChecksum::Text(SaveChecksum::Of(std::string_view(text).substr(0, at)));
  if (saved != found)
    checksum.Fail("the records do not match it (saved " + saved + ", found " + found +
                  "): the file is damaged");
}

// A save of version 1 kept no statistics. They start from what it proves:
// the kills and the stage of the run, the highest stage, the collected
// goals, and the balances as what was earned at least (the souls in this
// run, as a reseed empties them; the ingots and seeds in some run). Zero
// where it tells nothing.
StatisticsSaveData StatisticsOfVersion1(const SaveData& d) {
  StatisticsSaveData s;
  const ProgressSaveData& p = d.progressSaveData;
  s.myRun.myKills = s.myAllTime.myKills = p.myKills;
  s.myRun.myHighestStage = p.myStageNumber;
  // The larger of the two keeps the all-time figure from lying below the run's: stage 12 with a
  // highest of 40 gives 40, stage 12 with a highest of 9 gives 12.
  s.myAllTime.myHighestStage = std::max(p.myHighestStageReached, p.myStageNumber);
  s.myRun.mySoulsEarned = s.myAllTime.mySoulsEarned = d.currencySaveData.mySouls;
  s.myAllTime.myIngotsEarned = d.currencySaveData.myIngots;
  s.myAllTime.mySeedsEarned = d.currencySaveData.mySeeds;
  s.myAllTime.myAchievementsCollected =
      std::count_if(d.achievementsSaveData.begin(), d.achievementsSaveData.end(),
                    [](const AchievementsSaveData& a) { return a.myCollected; });
  return s;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string WithoutExceptionTag(const std::string& message) {
  // Cuts behind the first "] ", which is two characters long, so "[json.exception.parse_error.101]
  // parse error" becomes "parse error". A message without the tag is returned whole.
  const std::size_t close = message.find("] ");
  return message.starts_with("[json.exception.") && close != std::string::npos
             ? message.substr(close + 2)
             : message;
}

// The parser quotes what it last read, which in a damaged file may be any
// bytes; the message must stay printable text.
std::string Printable(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // A char may be signed, so a byte such as 0xc3 would be negative in the comparison and as a
    // table index. Unsigned, it comes out as \xc3, the high half giving c and the low half 3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xf];
    }
  }
  return out;
}

}  // namespace

std::string SaveFormat::Write(const SaveFile& save) {
  std::string text;
  Write(save, text);
  return text;
}

void SaveFormat::Write(const SaveFile& save, std::string& text) {
  const auto moment = SaveMoment::Parse(save.savedAt);
  if (!moment || !moment->utcOffset)
    throw SaveFormatError("savedAt: '" + save.savedAt + "' is not a local time of the form " +
                          kMomentForm);
  SaveRanges::Check(save.data);
  SaveWriter::Write(save, text);
}

SaveFile SaveFormat::Read(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    throw SaveFormatError(text.empty() ? "the file is empty" : "the file holds only blanks");
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    throw SaveFormatError("not a readable save (" + Printable(WithoutExceptionTag(e.what())) + ")");
  }
  const Node whole(document);
  const Node root = whole.Object();
  const Node version = root.Member("formatVersion");
  const int number = version.Integer();
  if (number < 1) version.Fail(std::to_string(number) + " is not a format version");
  if (number > kFormatVersion)
    throw NewerSaveError("written by a newer version of the game (format " +
                         std::to_string(number) + "; this one reads up to " +
                         std::to_string(kFormatVersion) + ")");
  CheckChecksum(text, root, number);
  SaveFile save;
  const Node savedAt = root.Member("savedAt");
  save.savedAt = savedAt.Text();
  const auto moment = SaveMoment::Parse(save.savedAt);
  // Before version 3 the moment was the local time alone.
  if (!moment || (number >= 3 && !moment->utcOffset))
    savedAt.Fail("'" + save.savedAt + "' is not a local time of the form " +
                 (number >= 3 ? kMomentForm : "YYYY-MM-DDTHH:MM:SS.mmm"));
  SaveData& d = save.data;
  Members(root, d, number);
  if (number < 2) d.statisticsSaveData = StatisticsOfVersion1(d);
  SaveRanges::Check(d);
  return save;
}

}  // namespace game
