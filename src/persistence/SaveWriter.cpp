#include "persistence/SaveWriter.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace game {
namespace {

using engine::LargeNumber;

// Writes into the text through a cursor: each piece asks for room once and
// is copied in whole, where appending to a string checks its length and
// capacity for every piece and character, and a save has thousands.
class Out {
 public:
  // Writes over `text`, with room for `expected` bytes before it must grow,
  // or, when `text` holds the last save's text, for as many as it and a
  // little more: a save is about as long as the one before, and the room past
  // the old length is cleared before use, which costs as much as writing it.
  Out(std::string& text, std::size_t expected) : text_(text) {
    text_.resize(text_.empty() ? expected : text_.size() + kSlack);
    at_ = text_.data();
    end_ = at_ + text_.size();
  }
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;

  // Cuts the text to what was written; the writer is spent.
  void Done() { text_.resize(Used()); }

  // A fixed piece of the layout.
  template <std::size_t N>
  Out& Raw(const char (&piece)[N]) {
    return Put(piece, N - 1);
  }
  // A member name with its colon, after a comma unless it opens the object.
  template <std::size_t N>
  Out& Key(const char (&name)[N], bool first = false) {
    char* at = Room(N + 3);
    if (!first) *at++ = ',';
    *at++ = '"';
    at = std::copy_n(name, N - 1, at);
    *at++ = '"';
    *at++ = ':';
    at_ = at;
    return *this;
  }
  Out& Text(const std::string& value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char* at = Room(2 + 6 * value.size());  // every byte may take six: \u00XX
    *at++ = '"';
    const char* from = value.data();
    const char* const end = from + value.size();
    for (; from != end; ++from) {
      const char c = *from;
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        *at++ = '\\';
        *at++ = c;
      } else if (byte < 0x20) {
        at = std::copy_n("\\u00", 4, at);
        *at++ = kDigits[byte >> 4];
        *at++ = kDigits[byte & 0xf];
      } else {
        *at++ = c;
      }
    }
    *at++ = '"';
    at_ = at;
    return *this;
  }
  Out& Flag(bool value) { return value ? Raw("true") : Raw("false"); }
  template <class Number>
  Out& Plain(Number value) {
    char* at = Room(kNumberRoom);
    at_ = std::to_chars(at, at + kNumberRoom, value).ptr;
    return *this;
  }
  Out& Large(const LargeNumber& value) {
    Raw("{\"mantissa\":").Plain(value.mantissa());
    return Raw(",\"exponent\":").Plain(value.exponent()).Raw("}");
  }

 private:
  // Enough for any number in its shortest form: a double takes at most 24.
  static constexpr std::size_t kNumberRoom = 32;
  // More than a save grows by from one to the next, short of a new record.
  static constexpr std::size_t kSlack = 1024;

  Out& Put(const char* piece, std::size_t size) {
    at_ = std::copy_n(piece, size, Room(size));
    return *this;
  }
  std::size_t Used() const { return static_cast<std::size_t>(at_ - text_.data()); }
  // Where the next `size` bytes go. The pieces are written through a copy of
  // the cursor, which the compiler can keep in a register: stores through a
  // char pointer could otherwise change the cursor itself, so it would be
  // loaded and stored again around every byte.
  char* Room(std::size_t size) {
    if (static_cast<std::size_t>(end_ - at_) < size) Grow(size);
    return at_;
  }
  // Kept out of Room, which is on the way of every piece.
  [[gnu::noinline]] void Grow(std::size_t size) {
    const std::size_t used = Used();
    text_.resize(std::max(2 * text_.size(), used + size));
    at_ = text_.data() + used;
    end_ = text_.data() + text_.size();
  }

  std::string& text_;
  char* at_;   // the end of what is written; the rest of text_ is room
  char* end_;  // the end of text_
};

template <std::size_t N, class Record, class Encode>
void List(Out& out, const char (&name)[N], const std::vector<Record>& records, Encode encode) {
  out.Key(name).Raw("[");
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out.Raw(",");
    out.Raw("{");
    encode(records[i]);
    out.Raw("}");
  }
  out.Raw("]");
}

template <std::size_t N>
void Figures(Out& out, const char (&name)[N], const FiguresSaveData& f, bool first = false) {
  out.Key(name, first).Raw("{");
  out.Key("myTimePlayed", true).Plain(f.myTimePlayed);
  out.Key("mySoulsEarned").Large(f.mySoulsEarned);
  out.Key("myKills").Plain(f.myKills);
  out.Key("myHighestStage").Plain(f.myHighestStage);
  out.Key("myIngotsEarned").Large(f.myIngotsEarned);
  out.Key("mySeedsEarned").Large(f.mySeedsEarned);
  out.Key("myReseeds").Plain(f.myReseeds);
  out.Key("myAchievementsCollected").Plain(f.myAchievementsCollected);
  out.Key("myTimeAway").Plain(f.myTimeAway);
  out.Key("mySoulsEarnedAway").Large(f.mySoulsEarnedAway).Raw("}");
}

}  // namespace

std::string SaveWriter::Write(const SaveFile& save) {
  std::string text;
  Write(save, text);
  return text;
}

void SaveWriter::Write(const SaveFile& save, std::string& text) {
  const SaveData& d = save.data;
  // Room for a save of this many records, so that it is rarely outgrown.
  const std::size_t expected = 4096 +
                               512 * (d.ritualSaveDataList.size() + d.inventorySaveDataList.size() +
                                      d.equippedSaveDataList.size() + d.artifactSaveData.size()) +
                               128 * (d.shopSaveData.size() + d.achievementsSaveData.size());
  Out out(text, expected);
  out.Raw("{").Key("formatVersion", true).Plain(SaveFormat::kFormatVersion);
  out.Key("savedAt").Text(save.savedAt);

  const CurrencySaveData& c = d.currencySaveData;
  out.Key("currencySaveData").Raw("{");
  out.Key("mySeeds", true).Large(c.mySeeds).Key("myIngots").Large(c.myIngots);
  out.Key("mySouls").Large(c.mySouls).Raw("}");

  List(out, "ritualSaveDataList", d.ritualSaveDataList, [&out](const UpgradeSaveData& r) {
    out.Key("myUpgradeLevel", true).Large(r.myUpgradeLevel);
    out.Key("myUpgradeCost").Large(r.myUpgradeCost);
    out.Key("myUpgradeCostIncrease").Large(r.myUpgradeCostIncrease);
    out.Key("myIncomeAmount").Large(r.myIncomeAmount);
    out.Key("myUnlockCost").Large(r.myUnlockCost);
    out.Key("myRitualTime").Plain(r.myRitualTime);
    out.Key("isUnlocked").Flag(r.isUnlocked);
  });
  List(out, "inventorySaveDataList", d.inventorySaveDataList, [&out](const InventorySaveData& r) {
    out.Key("myItemUID", true).Text(r.myItemUID);
    out.Key("myStack").Plain(r.myStack);
    out.Key("myIntegerLevel").Plain(r.myIntegerLevel);
    out.Key("myTempLevel").Large(r.myTempLevel);
    out.Key("myPermaLevel").Large(r.myPermaLevel);
    out.Key("myTempUpgradeCost").Large(r.myTempUpgradeCost);
    out.Key("myPermaUpgradeCost").Large(r.myPermaUpgradeCost);
  });
  List(out, "equippedSaveDataList", d.equippedSaveDataList, [&out](const EquippedSaveData& r) {
    out.Key("myItemUID", true).Text(r.myItemUID);
    out.Key("myItemLevel").Large(r.myItemLevel);
    out.Key("myPermaLevel").Large(r.myPermaLevel);
    out.Key("myTempUpgradeCost").Large(r.myTempUpgradeCost);
    out.Key("myPermaUpgradeCost").Large(r.myPermaUpgradeCost);
  });

  const ProgressSaveData& p = d.progressSaveData;
  out.Key("progressSaveData").Raw("{");
  out.Key("myStageNumber", true).Plain(p.myStageNumber);
  out.Key("myHighestStageReached").Plain(p.myHighestStageReached);
  out.Key("myOfflineWaveMarch").Plain(p.myOfflineWaveMarch);
  out.Key("myKills").Plain(p.myKills).Raw("}");

  List(out, "shopSaveData", d.shopSaveData,
       [&out](const ShopSaveData& r) { out.Key("myItemUID", true).Text(r.myItemUID); });

  const GameSpeedData& g = d.gameSpeedData;
  out.Key("gameSpeedData").Raw("{");
  out.Key("myDuration", true).Plain(g.myDuration);
  out.Key("myGameSpeed").Plain(g.myGameSpeed);
  out.Key("myGameSpeedActive").Flag(g.myGameSpeedActive).Raw("}");

  List(out, "artifactSaveData", d.artifactSaveData, [&out](const ArtifactSaveData& r) {
    out.Key("myUID", true).Text(r.myUID);
    out.Key("myLevel").Plain(r.myLevel);
    out.Key("myMaxArtifacts").Plain(r.myMaxArtifacts);
    out.Key("myUpgradeCost").Large(r.myUpgradeCost);
  });

  out.Key("settingsSaveData").Raw("{");
  out.Key("myMusic", true).Flag(d.settingsSaveData.myMusic);
  out.Key("mySfx").Flag(d.settingsSaveData.mySfx).Raw("}");

  List(out, "achievementsSaveData", d.achievementsSaveData, [&out](const AchievementsSaveData& r) {
    out.Key("myAchievementID", true).Text(r.myAchievementID);
    out.Key("myAchievementIndex").Plain(r.myAchievementIndex);
    out.Key("myCompleted").Flag(r.myCompleted);
    out.Key("myCollected").Flag(r.myCollected);
  });

  out.Key("statisticsSaveData").Raw("{");
  Figures(out, "myRun", d.statisticsSaveData.myRun, true);
  Figures(out, "myAllTime", d.statisticsSaveData.myAllTime);
  out.Raw("}");
  out.Raw("}\n");
  out.Done();
}

}  // namespace game
