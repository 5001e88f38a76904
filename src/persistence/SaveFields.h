#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "battle/BattleManager.h"
#include "items/ArtifactManager.h"
#include "persistence/SaveData.h"

namespace game {

// What a member of a save may hold beyond its type, checked both ways of
// the file (SaveRanges). Each range goes with one type of member, so that a
// range declared for the wrong type does not compile.
namespace save_range {
struct None {};
// An int or a long long from `least` to `most`.
struct Whole {
  long long least;
  long long most;
};
// A float from `least` to `most`, and finite.
struct Real {
  double least;
  double most;
};
// A large number, finite and not below 0; with `whole`, a whole number too.
struct Amount {
  bool whole = false;
};
// A text that is not empty: an id of authored content.
struct Named {};
// A double of seconds, finite and not below 0.
struct Seconds {};
}  // namespace save_range

// One member of a record as the file holds it: its key, the member, its
// range, and the format version that added it (an older save lacks it).
template <class Record, class Value, class Range>
struct SaveField {
  using RecordType = Record;
  using ValueType = Value;
  std::string_view key;
  Value Record::*member;
  Range range;
  int since = 1;
};

// The fields of each record, in the order the file writes them, which is
// the order of their declaration in SaveData.h. The writer (SaveWriter), the
// reader (SaveFormat) and the range check (SaveRanges) walk these and name
// no member themselves; SaveSteps and LoadSteps map the records to the live
// game. A member is a number, a flag, a text, a large number, a record or a
// list of records.
template <class Record>
struct SaveFields;

namespace save_fields {

template <class Record, class Value, class Range = save_range::None>
constexpr SaveField<Record, Value, Range> Field(std::string_view key, Value Record::*member,
                                                Range range = {}, int since = 1) {
  return {key, member, range, since};
}

// How many members an aggregate has: the most values it can be brace
// initialised from. The declarations below must name every member, so that
// a member added to a record and not to its declaration fails the build
// rather than be dropped from the file without a word.
struct AnyValue {
  template <class T>
  operator T() const;
};
template <class T, class... Values>
constexpr std::size_t MemberCount() {
  if constexpr (requires { T{Values{}..., AnyValue{}}; })
    return MemberCount<T, Values..., AnyValue>();
  else
    return sizeof...(Values);
}

constexpr long long kStages = BattleManager::kLastStage;
constexpr save_range::Amount kAmount{};
constexpr save_range::Amount kWholeAmount{true};
constexpr save_range::Whole kCount{0, INT_MAX};
constexpr save_range::Whole kLongCount{0, LLONG_MAX};
constexpr save_range::Whole kStage{0, kStages};
constexpr save_range::Named kNamed{};
constexpr save_range::Seconds kSeconds{};

}  // namespace save_fields

// The key of every member is its name.
#define GW_SAVE_FIELD(member, ...) \
  save_fields::Field(#member, &R::member __VA_OPT__(, ) __VA_ARGS__)

template <>
struct SaveFields<CurrencySaveData> {
  using R = CurrencySaveData;
  static constexpr auto kFields = std::make_tuple(GW_SAVE_FIELD(mySeeds, save_fields::kAmount),
                                                  GW_SAVE_FIELD(myIngots, save_fields::kAmount),
                                                  GW_SAVE_FIELD(mySouls, save_fields::kAmount));
};

template <>
struct SaveFields<UpgradeSaveData> {
  using R = UpgradeSaveData;
  static constexpr auto kFields =
      std::make_tuple(GW_SAVE_FIELD(myUpgradeLevel, save_fields::kWholeAmount),
                      GW_SAVE_FIELD(myUpgradeCost, save_fields::kAmount),
                      GW_SAVE_FIELD(myUpgradeCostIncrease, save_fields::kAmount),
                      GW_SAVE_FIELD(myIncomeAmount, save_fields::kAmount),
                      GW_SAVE_FIELD(myUnlockCost, save_fields::kAmount),
                      GW_SAVE_FIELD(myRitualTime, save_fields::kCount), GW_SAVE_FIELD(isUnlocked));
};

template <>
struct SaveFields<InventorySaveData> {
  using R = InventorySaveData;
  static constexpr auto kFields = std::make_tuple(
      GW_SAVE_FIELD(myItemUID, save_fields::kNamed), GW_SAVE_FIELD(myStack, save_fields::kCount),
      GW_SAVE_FIELD(myIntegerLevel, save_fields::kCount),
      GW_SAVE_FIELD(myTempLevel, save_fields::kWholeAmount),
      GW_SAVE_FIELD(myPermaLevel, save_fields::kWholeAmount),
      GW_SAVE_FIELD(myTempUpgradeCost, save_fields::kAmount),
      GW_SAVE_FIELD(myPermaUpgradeCost, save_fields::kAmount));
};

template <>
struct SaveFields<EquippedSaveData> {
  using R = EquippedSaveData;
  static constexpr auto kFields =
      std::make_tuple(GW_SAVE_FIELD(myItemUID, save_fields::kNamed),
                      GW_SAVE_FIELD(myItemLevel, save_fields::kWholeAmount),
                      GW_SAVE_FIELD(myPermaLevel, save_fields::kWholeAmount),
                      GW_SAVE_FIELD(myTempUpgradeCost, save_fields::kAmount),
                      GW_SAVE_FIELD(myPermaUpgradeCost, save_fields::kAmount));
};

template <>
struct SaveFields<ProgressSaveData> {
  using R = ProgressSaveData;
  static constexpr auto kFields =
      std::make_tuple(GW_SAVE_FIELD(myStageNumber, save_fields::kStage),
                      GW_SAVE_FIELD(myHighestStageReached, save_fields::kStage),
                      GW_SAVE_FIELD(myOfflineWaveMarch, save_fields::kCount),
                      GW_SAVE_FIELD(myKills, save_fields::kCount));
};

template <>
struct SaveFields<ShopSaveData> {
  using R = ShopSaveData;
  static constexpr auto kFields = std::make_tuple(GW_SAVE_FIELD(myItemUID, save_fields::kNamed));
};

// The speeds the game knows are 1, 2 and 10; one below 1 would stall the
// rituals' count of real time.
template <>
struct SaveFields<GameSpeedData> {
  using R = GameSpeedData;
  static constexpr auto kFields = std::make_tuple(
      GW_SAVE_FIELD(myDuration, save_range::Real{0, FLT_MAX}),
      GW_SAVE_FIELD(myGameSpeed, save_range::Real{1, 100}), GW_SAVE_FIELD(myGameSpeedActive));
};

template <>
struct SaveFields<ArtifactSaveData> {
  using R = ArtifactSaveData;
  static constexpr auto kFields = std::make_tuple(
      GW_SAVE_FIELD(myUID, save_fields::kNamed), GW_SAVE_FIELD(myLevel, save_fields::kCount),
      GW_SAVE_FIELD(myMaxArtifacts, save_range::Whole{0, ArtifactManager::kRows}),
      GW_SAVE_FIELD(myUpgradeCost, save_fields::kAmount));
};

template <>
struct SaveFields<SettingsSaveData> {
  using R = SettingsSaveData;
  static constexpr auto kFields = std::make_tuple(GW_SAVE_FIELD(myMusic), GW_SAVE_FIELD(mySfx));
};

template <>
struct SaveFields<AchievementsSaveData> {
  using R = AchievementsSaveData;
  static constexpr auto kFields = std::make_tuple(
      GW_SAVE_FIELD(myAchievementID, save_fields::kNamed), GW_SAVE_FIELD(myAchievementIndex),
      GW_SAVE_FIELD(myCompleted), GW_SAVE_FIELD(myCollected));
};

template <>
struct SaveFields<FiguresSaveData> {
  using R = FiguresSaveData;
  static constexpr auto kFields =
      std::make_tuple(GW_SAVE_FIELD(myTimePlayed, save_fields::kSeconds),
                      GW_SAVE_FIELD(mySoulsEarned, save_fields::kAmount),
                      GW_SAVE_FIELD(myKills, save_fields::kLongCount),
                      GW_SAVE_FIELD(myHighestStage, save_fields::kStage),
                      GW_SAVE_FIELD(myIngotsEarned, save_fields::kAmount),
                      GW_SAVE_FIELD(mySeedsEarned, save_fields::kAmount),
                      GW_SAVE_FIELD(myReseeds, save_fields::kLongCount),
                      GW_SAVE_FIELD(myAchievementsCollected, save_fields::kLongCount),
                      GW_SAVE_FIELD(myTimeAway, save_fields::kSeconds),
                      GW_SAVE_FIELD(mySoulsEarnedAway, save_fields::kAmount));
};

template <>
struct SaveFields<StatisticsSaveData> {
  using R = StatisticsSaveData;
  static constexpr auto kFields = std::make_tuple(GW_SAVE_FIELD(myRun), GW_SAVE_FIELD(myAllTime));
};

template <>
struct SaveFields<KeptSaveData> {
  using R = KeptSaveData;
  static constexpr auto kFields =
      std::make_tuple(GW_SAVE_FIELD(inventorySaveDataList), GW_SAVE_FIELD(equippedSaveDataList),
                      GW_SAVE_FIELD(shopSaveData), GW_SAVE_FIELD(artifactSaveData),
                      GW_SAVE_FIELD(achievementsSaveData, save_range::None{}, 4));
};

template <>
struct SaveFields<SaveData> {
  using R = SaveData;
  static constexpr auto kFields = std::make_tuple(
      GW_SAVE_FIELD(currencySaveData), GW_SAVE_FIELD(ritualSaveDataList),
      GW_SAVE_FIELD(inventorySaveDataList), GW_SAVE_FIELD(equippedSaveDataList),
      GW_SAVE_FIELD(progressSaveData), GW_SAVE_FIELD(shopSaveData), GW_SAVE_FIELD(gameSpeedData),
      GW_SAVE_FIELD(artifactSaveData), GW_SAVE_FIELD(settingsSaveData),
      GW_SAVE_FIELD(achievementsSaveData), GW_SAVE_FIELD(statisticsSaveData, save_range::None{}, 2),
      GW_SAVE_FIELD(keptSaveData, save_range::None{}, 3));
};

#undef GW_SAVE_FIELD

// Whether `T` is a record with a declaration of its fields.
template <class T>
concept SaveRecord = requires {
  SaveFields<T>::kFields;
};

// Calls `visit(field)` for each field of `Record`, in file order.
template <class Record, class Visit>
constexpr void ForEachSaveField(Visit&& visit) {
  std::apply([&visit](const auto&... field) { (visit(field), ...); }, SaveFields<Record>::kFields);
}

#define GW_SAVE_RECORD_IS_DECLARED_WHOLE(Record)                            \
  static_assert(std::tuple_size_v<decltype(SaveFields<Record>::kFields)> == \
                    save_fields::MemberCount<Record>(),                     \
                #Record " has a member that its SaveFields declaration does not name")
GW_SAVE_RECORD_IS_DECLARED_WHOLE(CurrencySaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(UpgradeSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(InventorySaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(EquippedSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(ProgressSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(ShopSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(GameSpeedData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(ArtifactSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(SettingsSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(AchievementsSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(FiguresSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(StatisticsSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(KeptSaveData);
GW_SAVE_RECORD_IS_DECLARED_WHOLE(SaveData);
#undef GW_SAVE_RECORD_IS_DECLARED_WHOLE

}  // namespace game
