#include "persistence/SaveCheck.h"

#include <array>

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

}  // namespace

std::vector<std::string> SaveCheck::Check(SaveData& save, const SaveCatalogue& catalogue) {
  std::vector<std::string> notes;
  CheckCount("ritualSaveDataList", save.ritualSaveDataList.size(), catalogue.ritualCount,
             "rituals");
  CheckCount("achievementsSaveData", save.achievementsSaveData.size(), catalogue.achievementCount,
             "achievements");
  CheckCount("artifactSaveData", save.artifactSaveData.size(), ArtifactManager::kRows,
             "relic rows");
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

  for (std::size_t i = 0; i < save.shopSaveData.size(); ++i) {
    const std::string& uid = save.shopSaveData[i].myItemUID;
    if (dynamic_cast<const Equipment*>(items.FindItem(uid)) == nullptr)
      notes.push_back(Entry("shopSaveData", i) + ": '" + uid +
                      "' is a relic, which the shop does not keep; skipped");
  }
  return notes;
}

}  // namespace game
