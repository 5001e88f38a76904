#pragma once

#include <string>
#include <vector>

#include "platform/LargeNumber.h"

namespace game {

// The records of one save: plain data, one graph per save or load, never
// kept between them and never pointing at a live object. They are defined
// together because they are read and written only as this one graph. Each
// record's members come in the order of its constructor arguments, so
// brace initialisation reads like the constructor, e.g.
// CurrencySaveData{seeds, ingots, souls}. Each record's keys and ranges in
// the file are declared once, in SaveFields.h.

// The three balances. Note the order: seeds, ingots, souls, which is not
// the order of PlayerInfo; they are mapped by name.
struct CurrencySaveData {
  engine::LargeNumber mySeeds;
  engine::LargeNumber myIngots;
  engine::LargeNumber mySouls;
};

// One ritual, matched to its row by position.
struct UpgradeSaveData {
  engine::LargeNumber myUpgradeLevel;
  engine::LargeNumber myUpgradeCost;
  // The income one purchase adds (currentRitualIncomeIncrease), despite the name.
  engine::LargeNumber myUpgradeCostIncrease;
  engine::LargeNumber myIncomeAmount;
  engine::LargeNumber myUnlockCost;
  int myRitualTime = 0;
  bool isUnlocked = false;
};

// One inventory item; its kind follows from the definition its UID names.
struct InventorySaveData {
  std::string myItemUID;
  int myStack = 0;
  int myIntegerLevel = 0;                  // a relic's level; 0 for equipment
  engine::LargeNumber myTempLevel;         // equipment only; 0 for a relic
  engine::LargeNumber myPermaLevel;        // equipment only
  engine::LargeNumber myTempUpgradeCost;   // equipment only
  engine::LargeNumber myPermaUpgradeCost;  // equipment only
};

// One worn item; its slot follows from its definition.
struct EquippedSaveData {
  std::string myItemUID;
  engine::LargeNumber myItemLevel;  // the temporary level
  engine::LargeNumber myPermaLevel;
  engine::LargeNumber myTempUpgradeCost;
  engine::LargeNumber myPermaUpgradeCost;
};

struct ProgressSaveData {
  int myStageNumber = 0;
  int myHighestStageReached = 0;
  int myOfflineWaveMarch = 0;  // waves per minute while the game is closed
  int myKills = 0;
};

// One equipment definition on offer in the shop.
struct ShopSaveData {
  std::string myItemUID;
};

struct GameSpeedData {
  float myDuration = 0;  // real seconds left of the boost
  float myGameSpeed = 1;
  bool myGameSpeedActive = false;
};

// One worn relic.
struct ArtifactSaveData {
  std::string myUID;
  int myLevel = 0;
  int myMaxArtifacts = 0;  // the relic slots at save time; not applied at load
  engine::LargeNumber myUpgradeCost;
};

struct SettingsSaveData {
  bool myMusic = true;
  bool mySfx = true;
};

// One achievement, matched to the content by its id wherever the
// achievement stands in the list.
struct AchievementsSaveData {
  std::string myAchievementID;
  int myAchievementIndex = 0;  // always 0; not applied at load
  bool myCompleted = false;
  bool myCollected = false;
};

// One set of the player's figures (StatisticsFigures): times in seconds.
struct FiguresSaveData {
  double myTimePlayed = 0;
  engine::LargeNumber mySoulsEarned;
  long long myKills = 0;
  int myHighestStage = 0;
  engine::LargeNumber myIngotsEarned;
  engine::LargeNumber mySeedsEarned;
  long long myReseeds = 0;
  long long myAchievementsCollected = 0;
  double myTimeAway = 0;
  engine::LargeNumber mySoulsEarnedAway;
};

// The statistics, from format version 2 on; a save of version 1 gets them
// from what it holds (SaveFormat).
struct StatisticsSaveData {
  FiguresSaveData myRun;
  FiguresSaveData myAllTime;
};

// The records of a save whose UID the content of the game that loaded it
// did not know (an item renamed or retired between versions), from format
// version 3 on, and of achievements it did not list. They are kept as they
// were, saved again at every save and given back once the content knows
// their UIDs or ids again (SaveCheck).
struct KeptSaveData {
  std::vector<InventorySaveData> inventorySaveDataList;
  std::vector<EquippedSaveData> equippedSaveDataList;
  std::vector<ShopSaveData> shopSaveData;
  std::vector<ArtifactSaveData> artifactSaveData;
  // From version 4 on: achievements the content no longer lists.
  std::vector<AchievementsSaveData> achievementsSaveData;

  bool empty() const {
    return inventorySaveDataList.empty() && equippedSaveDataList.empty() && shopSaveData.empty() &&
           artifactSaveData.empty() && achievementsSaveData.empty();
  }
};

// The root: six single records and six lists, in this order. A list keeps
// the order its records were appended in, and may be empty.
struct SaveData {
  CurrencySaveData currencySaveData;
  std::vector<UpgradeSaveData> ritualSaveDataList;
  std::vector<InventorySaveData> inventorySaveDataList;
  std::vector<EquippedSaveData> equippedSaveDataList;
  ProgressSaveData progressSaveData;
  std::vector<ShopSaveData> shopSaveData;
  GameSpeedData gameSpeedData;
  std::vector<ArtifactSaveData> artifactSaveData;
  SettingsSaveData settingsSaveData;
  std::vector<AchievementsSaveData> achievementsSaveData;
  StatisticsSaveData statisticsSaveData;
  KeptSaveData keptSaveData;
};

}  // namespace game
