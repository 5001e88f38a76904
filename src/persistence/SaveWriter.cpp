#include "persistence/SaveWriter.h"

#include <charconv>
#include <cstdint>

namespace game {
namespace {

using engine::LargeNumber;

class Out {
 public:
  explicit Out(std::string& text) : text_(text) {}

  Out& Raw(const char* piece) {
    text_ += piece;
    return *this;
  }
  // A member name with its colon, after a comma unless it opens the object.
  Out& Key(const char* name, bool first = false) {
    if (!first) text_ += ',';
    text_ += '"';
    text_ += name;
    text_ += "\":";
    return *this;
  }
  Out& Text(const std::string& value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    text_ += '"';
    for (const char c : value) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        text_ += '\\';
        text_ += c;
      } else if (byte < 0x20) {
        text_ += "\\u00";
        text_ += kDigits[byte >> 4];
        text_ += kDigits[byte & 0xf];
      } else {
        text_ += c;
      }
    }
    text_ += '"';
    return *this;
  }
  Out& Flag(bool value) { return Raw(value ? "true" : "false"); }
  template <class Number>
  Out& Plain(Number value) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end);
    return *this;
  }
  Out& Large(const LargeNumber& value) {
    Raw("{\"mantissa\":").Plain(value.mantissa());
    return Raw(",\"exponent\":").Plain(value.exponent()).Raw("}");
  }

 private:
  std::string& text_;
};

template <class Record, class Encode>
void List(Out& out, const char* name, const std::vector<Record>& records, Encode encode) {
  out.Key(name).Raw("[");
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out.Raw(",");
    out.Raw("{");
    encode(records[i]);
    out.Raw("}");
  }
  out.Raw("]");
}

void Figures(Out& out, const char* name, const FiguresSaveData& f, bool first = false) {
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
  text.reserve(4096 + 400 * (save.data.inventorySaveDataList.size() +
                             save.data.ritualSaveDataList.size()));
  Out out(text);
  const SaveData& d = save.data;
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
  return text;
}

}  // namespace game
