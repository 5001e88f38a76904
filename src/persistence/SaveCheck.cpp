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
  return where + ": no item '" + uid + "' in the item database; skipped";
}

}  // namespace

std::vector<std::string> SaveCheck::Check(const SaveData& save, const SaveCatalogue& catalogue) {
  std::vector<std::string> notes;
  CheckCount("ritualSaveDataList", save.ritualSaveDataList.size(), catalogue.ritualCount,
             "rituals");
  CheckCount("achievementsSaveData", save.achievementsSaveData.size(), catalogue.achievementCount,
             "achievements");
  CheckCount("artifactSaveData", save.artifactSaveData.size(), ArtifactManager::kRows,
             "relic rows");
  static const InventoryDatabase kNoItems;
  const InventoryDatabase& items = catalogue.items != nullptr ? *catalogue.items : kNoItems;

  for (std::size_t i = 0; i < save.inventorySaveDataList.size(); ++i) {
    const std::string& uid = save.inventorySaveDataList[i].myItemUID;
    if (items.FindItem(uid) == nullptr)
      notes.push_back(Unknown(Entry("inventorySaveDataList", i), uid));
  }
  for (std::size_t i = 0; i < save.artifactSaveData.size(); ++i) {
    const std::string& uid = save.artifactSaveData[i].myUID;
    const Item* item = items.FindItem(uid);
    if (item == nullptr) {
      notes.push_back(Unknown(Entry("artifactSaveData", i), uid));
    } else if (dynamic_cast<const Artifact*>(item) == nullptr) {
      Fail(Entry("artifactSaveData", i), "'" + uid + "' is equipment, not a relic");
    }
  }
  std::array<bool, kEquipmentSlotCount> worn{};
  for (std::size_t i = 0; i < save.equippedSaveDataList.size(); ++i) {
    const std::string& uid = save.equippedSaveDataList[i].myItemUID;
    const Item* item = items.FindItem(uid);
    if (item == nullptr) {
      notes.push_back(Unknown(Entry("equippedSaveDataList", i), uid));
      continue;
    }
    const auto* gear = dynamic_cast<const Equipment*>(item);
    if (gear == nullptr)
      Fail(Entry("equippedSaveDataList", i), "'" + uid + "' is a relic, not equipment");
    const int slot = static_cast<int>(gear->equipSlot);
    if (worn[slot])
      Fail(Entry("equippedSaveDataList", i),
           "'" + uid + "' is a second item for the " + gear->GetSlotName() + " slot");
    worn[slot] = true;
  }
  for (std::size_t i = 0; i < save.shopSaveData.size(); ++i) {
    const std::string& uid = save.shopSaveData[i].myItemUID;
    const Item* item = items.FindItem(uid);
    if (item == nullptr)
      notes.push_back(Unknown(Entry("shopSaveData", i), uid));
    else if (dynamic_cast<const Equipment*>(item) == nullptr)
      notes.push_back(Entry("shopSaveData", i) + ": '" + uid +
                      "' is a relic, which the shop does not keep; skipped");
  }
  return notes;
}

}  // namespace game
