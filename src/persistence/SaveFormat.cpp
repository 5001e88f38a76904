#include "persistence/SaveFormat.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "items/ArtifactManager.h"
#include "persistence/SaveMoment.h"

namespace game {
namespace {

using nlohmann::json;
using Ordered = nlohmann::ordered_json;
using engine::LargeNumber;

// ---- writing

Ordered Large(const LargeNumber& number) {
  return Ordered{{"mantissa", number.mantissa()}, {"exponent", number.exponent()}};
}

template <class Record, class Encode>
Ordered List(const std::vector<Record>& records, Encode encode) {
  Ordered list = Ordered::array();
  for (const Record& record : records) list.push_back(encode(record));
  return list;
}

Ordered Encode(const UpgradeSaveData& r) {
  return {{"myUpgradeLevel", Large(r.myUpgradeLevel)},
          {"myUpgradeCost", Large(r.myUpgradeCost)},
          {"myUpgradeCostIncrease", Large(r.myUpgradeCostIncrease)},
          {"myIncomeAmount", Large(r.myIncomeAmount)},
          {"myUnlockCost", Large(r.myUnlockCost)},
          {"myRitualTime", r.myRitualTime},
          {"isUnlocked", r.isUnlocked}};
}

Ordered Encode(const InventorySaveData& r) {
  return {{"myItemUID", r.myItemUID},
          {"myStack", r.myStack},
          {"myIntegerLevel", r.myIntegerLevel},
          {"myTempLevel", Large(r.myTempLevel)},
          {"myPermaLevel", Large(r.myPermaLevel)},
          {"myTempUpgradeCost", Large(r.myTempUpgradeCost)},
          {"myPermaUpgradeCost", Large(r.myPermaUpgradeCost)}};
}

Ordered Encode(const EquippedSaveData& r) {
  return {{"myItemUID", r.myItemUID},
          {"myItemLevel", Large(r.myItemLevel)},
          {"myPermaLevel", Large(r.myPermaLevel)},
          {"myTempUpgradeCost", Large(r.myTempUpgradeCost)},
          {"myPermaUpgradeCost", Large(r.myPermaUpgradeCost)}};
}

Ordered Encode(const ShopSaveData& r) {
  return {{"myItemUID", r.myItemUID}};
}

Ordered Encode(const ArtifactSaveData& r) {
  return {{"myUID", r.myUID},
          {"myLevel", r.myLevel},
          {"myMaxArtifacts", r.myMaxArtifacts},
          {"myUpgradeCost", Large(r.myUpgradeCost)}};
}

Ordered Encode(const AchievementsSaveData& r) {
  return {{"myAchievementID", r.myAchievementID},
          {"myAchievementIndex", r.myAchievementIndex},
          {"myCompleted", r.myCompleted},
          {"myCollected", r.myCollected}};
}

template <class Record>
Ordered EncodeList(const std::vector<Record>& records) {
  return List(records, [](const Record& r) { return Encode(r); });
}

// ---- reading

// One object of the file being read, with the path that names it in messages.
class Node {
 public:
  Node(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  [[noreturn]] void Fail(const std::string& problem) const {
    throw SaveFormatError((path_.empty() ? std::string("the save") : path_) + ": " + problem);
  }

  // The member `name`, which must be there.
  Node Member(const char* name) const {
    const auto found = value_.find(name);
    const std::string path = path_.empty() ? std::string(name) : path_ + "." + name;
    if (found == value_.end()) Node(value_, path).Fail("is missing");
    return Node(*found, path);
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
    for (std::size_t i = 0; i < value_.size(); ++i)
      records.push_back(decode(Node(value_[i], path_ + "[" + std::to_string(i) + "]").Object()));
    return records;
  }

  bool Flag() const {
    if (!value_.is_boolean()) Fail(Kind() + " instead of true or false");
    return value_.get<bool>();
  }

  std::string Text(bool mayBeEmpty = false) const {
    if (!value_.is_string()) Fail(Kind() + " instead of a text");
    std::string text = value_.get<std::string>();
    if (text.empty() && !mayBeEmpty) Fail("is empty");
    return text;
  }

  int Integer(long long least, long long most) const {
    const long long number = Whole(least, most);
    return static_cast<int>(number);
  }

  float Float(double least, double most) const {
    if (!value_.is_number()) Fail(Kind() + " instead of a number");
    const double number = value_.get<double>();
    if (!std::isfinite(number) || number < least || number > most)
      Fail(value_.dump() + " is outside " + Range(least, most));
    return static_cast<float>(number);
  }

  // A large number of at least 0; `whole` asks for one without a fraction.
  LargeNumber Large(bool whole = false) const {
    Object();
    const Node mantissa = Member("mantissa");
    if (!mantissa.value_.is_number()) mantissa.Fail(mantissa.Kind() + " instead of a number");
    const double m = mantissa.value_.get<double>();
    if (!std::isfinite(m)) mantissa.Fail("is not a finite number");
    const long long e =
        Member("exponent").Whole(-LargeNumber::kMaxExponent, LargeNumber::kMaxExponent);
    const LargeNumber number = LargeNumber::FromComponents(m, e);
    if (number < 0) Fail(number.ToString() + " is below 0");
    if (whole && number.Floor() != number) Fail(number.ToString() + " is not a whole number");
    return number;
  }

 private:
  long long Whole(long long least, long long most) const {
    if (!value_.is_number_integer()) Fail(Kind() + " instead of a whole number");
    if (value_.is_number_unsigned() && value_.get<unsigned long long>() > LLONG_MAX)
      Fail(value_.dump() + " is outside " + Range(least, most));
    const long long number = value_.get<long long>();
    if (number < least || number > most) Fail(value_.dump() + " is outside " + Range(least, most));
    return number;
  }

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

  const json& value_;
  std::string path_;
};

constexpr long long kMostInt = INT_MAX;

CurrencySaveData DecodeCurrency(const Node& n) {
  return {n.Member("mySeeds").Large(), n.Member("myIngots").Large(), n.Member("mySouls").Large()};
}

UpgradeSaveData DecodeRitual(const Node& n) {
  return {n.Member("myUpgradeLevel").Large(true),
          n.Member("myUpgradeCost").Large(),
          n.Member("myUpgradeCostIncrease").Large(),
          n.Member("myIncomeAmount").Large(),
          n.Member("myUnlockCost").Large(),
          n.Member("myRitualTime").Integer(0, kMostInt),
          n.Member("isUnlocked").Flag()};
}

InventorySaveData DecodeInventory(const Node& n) {
  return {n.Member("myItemUID").Text(),
          n.Member("myStack").Integer(0, kMostInt),
          n.Member("myIntegerLevel").Integer(0, kMostInt),
          n.Member("myTempLevel").Large(true),
          n.Member("myPermaLevel").Large(true),
          n.Member("myTempUpgradeCost").Large(),
          n.Member("myPermaUpgradeCost").Large()};
}

EquippedSaveData DecodeEquipped(const Node& n) {
  return {n.Member("myItemUID").Text(), n.Member("myItemLevel").Large(true),
          n.Member("myPermaLevel").Large(true), n.Member("myTempUpgradeCost").Large(),
          n.Member("myPermaUpgradeCost").Large()};
}

ProgressSaveData DecodeProgress(const Node& n) {
  return {n.Member("myStageNumber").Integer(0, BattleManager::kLastStage),
          n.Member("myHighestStageReached").Integer(0, BattleManager::kLastStage),
          n.Member("myOfflineWaveMarch").Integer(0, kMostInt),
          n.Member("myKills").Integer(0, kMostInt)};
}

ShopSaveData DecodeShop(const Node& n) {
  return {n.Member("myItemUID").Text()};
}

// The boost lasts minutes; the speeds the game knows are 1, 2 and 10, and
// a speed below 1 would stall the rituals' real-time count.
GameSpeedData DecodeGameSpeed(const Node& n) {
  return {n.Member("myDuration").Float(0, FLT_MAX), n.Member("myGameSpeed").Float(1, 100),
          n.Member("myGameSpeedActive").Flag()};
}

ArtifactSaveData DecodeArtifact(const Node& n) {
  return {n.Member("myUID").Text(), n.Member("myLevel").Integer(0, kMostInt),
          n.Member("myMaxArtifacts").Integer(0, ArtifactManager::kRows),
          n.Member("myUpgradeCost").Large()};
}

SettingsSaveData DecodeSettings(const Node& n) {
  return {n.Member("myMusic").Flag(), n.Member("mySfx").Flag()};
}

AchievementsSaveData DecodeAchievement(const Node& n) {
  return {n.Member("myAchievementID").Text(),
          n.Member("myAchievementIndex").Integer(INT_MIN, kMostInt),
          n.Member("myCompleted").Flag(), n.Member("myCollected").Flag()};
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string WithoutExceptionTag(const std::string& message) {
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
  const SaveData& d = save.data;
  const CurrencySaveData& c = d.currencySaveData;
  const ProgressSaveData& p = d.progressSaveData;
  const GameSpeedData& g = d.gameSpeedData;
  Ordered document = {
      {"formatVersion", kFormatVersion},
      {"savedAt", save.savedAt},
      {"currencySaveData",
       {{"mySeeds", Large(c.mySeeds)}, {"myIngots", Large(c.myIngots)}, {"mySouls", Large(c.mySouls)}}},
      {"ritualSaveDataList", EncodeList(d.ritualSaveDataList)},
      {"inventorySaveDataList", EncodeList(d.inventorySaveDataList)},
      {"equippedSaveDataList", EncodeList(d.equippedSaveDataList)},
      {"progressSaveData",
       {{"myStageNumber", p.myStageNumber},
        {"myHighestStageReached", p.myHighestStageReached},
        {"myOfflineWaveMarch", p.myOfflineWaveMarch},
        {"myKills", p.myKills}}},
      {"shopSaveData", EncodeList(d.shopSaveData)},
      {"gameSpeedData",
       {{"myDuration", g.myDuration},
        {"myGameSpeed", g.myGameSpeed},
        {"myGameSpeedActive", g.myGameSpeedActive}}},
      {"artifactSaveData", EncodeList(d.artifactSaveData)},
      {"settingsSaveData",
       {{"myMusic", d.settingsSaveData.myMusic}, {"mySfx", d.settingsSaveData.mySfx}}},
      {"achievementsSaveData", EncodeList(d.achievementsSaveData)}};
  return document.dump() + "\n";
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
  const Node root = Node(document, "").Object();
  const Node version = root.Member("formatVersion");
  const int number = version.Integer(1, kMostInt);
  if (number > kFormatVersion)
    throw NewerSaveError("written by a newer version of the game (format " +
                         std::to_string(number) + "; this one reads up to " +
                         std::to_string(kFormatVersion) + ")");
  SaveFile save;
  const Node savedAt = root.Member("savedAt");
  save.savedAt = savedAt.Text();
  if (!SaveMoment::Parse(save.savedAt))
    savedAt.Fail("'" + save.savedAt + "' is not a local time of the form YYYY-MM-DDTHH:MM:SS.mmm");
  SaveData& d = save.data;
  d.currencySaveData = DecodeCurrency(root.Member("currencySaveData").Object());
  d.ritualSaveDataList = root.Member("ritualSaveDataList").List(DecodeRitual);
  d.inventorySaveDataList = root.Member("inventorySaveDataList").List(DecodeInventory);
  d.equippedSaveDataList = root.Member("equippedSaveDataList").List(DecodeEquipped);
  d.progressSaveData = DecodeProgress(root.Member("progressSaveData").Object());
  d.shopSaveData = root.Member("shopSaveData").List(DecodeShop);
  d.gameSpeedData = DecodeGameSpeed(root.Member("gameSpeedData").Object());
  d.artifactSaveData = root.Member("artifactSaveData").List(DecodeArtifact);
  d.settingsSaveData = DecodeSettings(root.Member("settingsSaveData").Object());
  d.achievementsSaveData = root.Member("achievementsSaveData").List(DecodeAchievement);
  return save;
}

}  // namespace game
