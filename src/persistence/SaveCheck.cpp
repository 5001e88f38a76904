#include "persistence/SaveCheck.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveFormat.h"

namespace game {
namespace {

std::string Entry(const char* list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
  throw SaveFormatError(where + ": " + problem);
}

// Fewer records than the game knows are accepted, so a save from before a ritual was added still
// passes: 5 records against 6 rituals pass, 7 against 6 throw.
void CheckCount(const char* list, std::size_t records, std::size_t known, const char* what) {
  if (records > known)
    Fail(list, "holds " + std::to_string(records) + " records, but the game has " +
                   std::to_string(known) + " " + what);
}

std::string Unknown(const std::string& where, const std::string& uid) {
  return where + ": no item '" + uid +
         "' in the item database; kept in the save as it is, for a game that knows it";
}

std::string Known(const std::string& where, const std::string& uid, const char* into) {
  return where + ": '" + uid + "' is known again and back in the " + into;
}

// An inventory record for a worn item or relic that comes back from the
// kept records: it goes where no slot or row can be taken.
InventorySaveData InInventory(const EquippedSaveData& r) {
  return {r.myItemUID,         1, 0, r.myItemLevel, r.myPermaLevel, r.myTempUpgradeCost,
          r.myPermaUpgradeCost};
}
InventorySaveData InInventory(const ArtifactSaveData& r) {
  return {r.myUID, 1, r.myLevel, 0, 0, 0, 0};
}

const std::string& UidOf(const InventorySaveData& r) {
  return r.myItemUID;
}
const std::string& UidOf(const EquippedSaveData& r) {
  return r.myItemUID;
}
const std::string& UidOf(const ShopSaveData& r) {
  return r.myItemUID;
}
const std::string& UidOf(const ArtifactSaveData& r) {
  return r.myUID;
}

// Relics worn in a way the game never allows, taken off into the inventory,
// where nothing is lost: a second copy of one relic, and relics beyond the
// slots that the highest stage reached has opened.
void MendRelics(SaveData& save, std::vector<std::string>& notes) {
  const int slots = ArtifactManager::SlotsAt(save.progressSaveData.myHighestStageReached);
  std::vector<ArtifactSaveData> worn;
  for (std::size_t i = 0; i < save.artifactSaveData.size(); ++i) {
    ArtifactSaveData& r = save.artifactSaveData[i];
    const bool twice = std::any_of(worn.begin(), worn.end(),
                                   [&r](const ArtifactSaveData& w) { return w.myUID == r.myUID; });
    if (!twice && static_cast<int>(worn.size()) < slots) {
      worn.push_back(std::move(r));
      continue;
    }
    notes.push_back(Entry("artifactSaveData", i) + ": '" + r.myUID + "' is worn " +
                    (twice ? std::string("a second time")
                           : "beyond the " + std::to_string(slots) + " relic slots open") +
                    ", which the game does not allow; it is put in the inventory");
    save.inventorySaveDataList.push_back(InInventory(r));
  }
  save.artifactSaveData = std::move(worn);
}

// A stage past the highest reached cannot be played to; the game goes on
// from the highest. A new game stands on stage 1 before it has reached any.
void MendStage(ProgressSaveData& progress, std::vector<std::string>& notes) {
  const int most = std::max(progress.myHighestStageReached, 1);
  if (progress.myStageNumber <= most) return;
  notes.push_back(
      "progressSaveData.myStageNumber: stage " + std::to_string(progress.myStageNumber) +
      " is past the highest stage reached; the game goes on from stage " + std::to_string(most));
  progress.myStageNumber = most;
}

// Moves the records of `list` whose UID the database does not know to the
// end of `kept`, noting each under its place in `list`.
template <class Record>
void KeepUnknown(const char* name, std::vector<Record>& list, std::vector<Record>& kept,
                 const InventoryDatabase& items, std::vector<std::string>& notes) {
  std::vector<Record> known;
  known.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (items.FindItem(UidOf(list[i])) != nullptr) {
      known.push_back(std::move(list[i]));
    } else {
      notes.push_back(Unknown(Entry(name, i), UidOf(list[i])));
      kept.push_back(std::move(list[i]));
    }
  }
  list = std::move(known);
}

// Gives the kept records of `kept` whose UID the database knows again to
// `into`, through `convert`.
template <class Record, class Into, class Convert>
void GiveBack(const std::string& name, std::vector<Record>& kept, std::vector<Into>& into,
              const char* place, Convert convert, const InventoryDatabase& items,
              std::vector<std::string>& notes) {
  std::vector<Record> still;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (items.FindItem(UidOf(kept[i])) == nullptr) {
      still.push_back(std::move(kept[i]));
      continue;
    }
    notes.push_back(Known(Entry(name.c_str(), i), UidOf(kept[i]), place));
    into.push_back(convert(kept[i]));
  }
  kept = std::move(still);
}

// Leaves in the save's list as many records of each id as the content's
// list holds achievements of it, the saved ones first, then the kept ones;
// the rest are kept. Each record keeps its order among those of its list.
// Nothing is noted: a goal the list no longer holds is the game's change,
// not the save's, and the player finds it again in a list that holds it.
void SortAchievements(SaveData& save, const std::vector<std::string>& ids) {
  std::map<std::string, std::size_t> room;
  for (const std::string& id : ids) ++room[id];
  const auto take = [&room](const AchievementsSaveData& r) {
    const auto found = room.find(r.myAchievementID);
    if (found == room.end() || found->second == 0) return false;
    --found->second;
    return true;
  };
  std::vector<AchievementsSaveData>& kept = save.keptSaveData.achievementsSaveData;
  std::vector<AchievementsSaveData> listed;
  std::vector<AchievementsSaveData> still;
  for (AchievementsSaveData& r : save.achievementsSaveData) {
    if (take(r)) {
      listed.push_back(std::move(r));
    } else {
      still.push_back(std::move(r));
    }
  }
  std::vector<AchievementsSaveData> waiting;
  for (AchievementsSaveData& r : kept) {
    if (take(r)) {
      listed.push_back(std::move(r));
    } else {
      waiting.push_back(std::move(r));
    }
  }
  waiting.insert(waiting.end(), std::make_move_iterator(still.begin()),
                 std::make_move_iterator(still.end()));
  save.achievementsSaveData = std::move(listed);
  kept = std::move(waiting);
}

}  // namespace

std::vector<std::string> SaveCheck::Check(SaveData& save, const SaveCatalogue& catalogue) {
  std::vector<std::string> notes;
  CheckCount("ritualSaveDataList", save.ritualSaveDataList.size(), catalogue.ritualCount,
             "rituals");
  static const InventoryDatabase kNoItems;
  const InventoryDatabase& items = catalogue.items != nullptr ? *catalogue.items : kNoItems;

  for (std::size_t i = 0; i < save.artifactSaveData.size(); ++i) {
    const std::string& uid = save.artifactSaveData[i].myUID;
    const Item* item = items.FindItem(uid);
    if (item != nullptr && dynamic_cast<const Artifact*>(item) == nullptr)
      Fail(Entry("artifactSaveData", i), "'" + uid + "' is equipment, not a relic");
  }
  std::array<bool, kEquipmentSlotCount> worn{};
  for (std::size_t i = 0; i < save.equippedSaveDataList.size(); ++i) {
    const std::string& uid = save.equippedSaveDataList[i].myItemUID;
    const Item* item = items.FindItem(uid);
    if (item == nullptr) continue;
    const auto* gear = dynamic_cast<const Equipment*>(item);
    if (gear == nullptr)
      Fail(Entry("equippedSaveDataList", i), "'" + uid + "' is a relic, not equipment");
    const int slot = static_cast<int>(gear->equipSlot);
    if (worn[slot])
      Fail(Entry("equippedSaveDataList", i),
           "'" + uid + "' is a second item for the " + gear->GetSlotName() + " slot");
    worn[slot] = true;
  }

  KeptSaveData& kept = save.keptSaveData;
  const auto same = [](const auto& r) { return r; };
  const auto inInventory = [](const auto& r) { return InInventory(r); };
  GiveBack("keptSaveData.inventorySaveDataList", kept.inventorySaveDataList,
           save.inventorySaveDataList, "inventory", same, items, notes);
  GiveBack("keptSaveData.equippedSaveDataList", kept.equippedSaveDataList,
           save.inventorySaveDataList, "inventory", inInventory, items, notes);
  GiveBack("keptSaveData.artifactSaveData", kept.artifactSaveData, save.inventorySaveDataList,
           "inventory", inInventory, items, notes);
  GiveBack("keptSaveData.shopSaveData", kept.shopSaveData, save.shopSaveData, "shop", same, items,
           notes);
  KeepUnknown("inventorySaveDataList", save.inventorySaveDataList, kept.inventorySaveDataList,
              items, notes);
  KeepUnknown("artifactSaveData", save.artifactSaveData, kept.artifactSaveData, items, notes);
  KeepUnknown("equippedSaveDataList", save.equippedSaveDataList, kept.equippedSaveDataList, items,
              notes);
  KeepUnknown("shopSaveData", save.shopSaveData, kept.shopSaveData, items, notes);
  SortAchievements(save, catalogue.achievementIDs);
  MendRelics(save, notes);
  MendStage(save.progressSaveData, notes);

  for (std::size_t i = 0; i < save.shopSaveData.size(); ++i) {
    const std::string& uid = save.shopSaveData[i].myItemUID;
    if (dynamic_cast<const Equipment*>(items.FindItem(uid)) == nullptr)
      notes.push_back(Entry("shopSaveData", i) + ": '" + uid +
                      "' is a relic, which the shop does not keep; skipped");
  }
  return notes;
}

}  // namespace game
