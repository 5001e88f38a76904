#include "persistence/PersistenceModule.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "items/InventoryDatabase.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveTransfer.h"
#include "persistence/SaveWindows.h"
#include "platform/Scene.h"
#include "rituals/RitualContent.h"
#include "rituals/RitualManager.h"
#include "ui/InterfaceShell.h"

namespace game {
namespace {

using nlohmann::json;

std::vector<RitualDisplay*> RitualRows(const RitualManager* manager) {
  std::vector<RitualDisplay*> rows;
  if (manager == nullptr || manager->ritualDisplayParent == nullptr) return rows;
  for (const auto& child : manager->ritualDisplayParent->children())
    if (auto* row = child->GetComponent<RitualDisplay>()) rows.push_back(row);
  return rows;
}

}  // namespace

void PersistenceModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  engine::GameObject& holder = build.scene.CreateObject("SaveManager");
  holder.SetActive(false);
  auto& manager = holder.AddComponent<SaveManager>();
  manager.rituals = RitualRows(build.parts.Find<RitualManager>());
  BuildSaveNotice(build.scene, manager);
  if (const auto* settings = build.parts.Find<SettingsWindowParts>())
    AddSaveButtons(*settings, manager);
  holder.SetActive(true);
  build.parts.Publish(manager);
}

void PersistenceModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  const SaveManager* manager = SaveManager::instance;
  if (manager == nullptr) {
    state["save"] = nullptr;
    return;
  }
  const auto last = manager->lastSaveGameTime();
  state["save"] = {{"exists", manager->saveExists()},
                   {"lastSaveGameTime", last ? json(*last) : json(nullptr)},
                   {"backups", manager->backupCount()},
                   {"notice", manager->notice().empty() ? json(nullptr) : json(manager->notice())}};
}

int PersistenceModule::RunSaveCommand(std::string_view action, const std::filesystem::path& file,
                                      const std::filesystem::path& dataDir,
                                      const std::filesystem::path& contentDir, std::ostream& out,
                                      std::ostream& errors) {
  const InventoryDatabase items = InventoryDatabase::Load(contentDir);
  SaveCatalogue catalogue;
  catalogue.items = &items;
  catalogue.ritualCount = RitualContent::Load(contentDir).rituals.size();
  if (action == "export") {
    if (auto problem = SaveTransfer::Export(dataDir, file, catalogue)) {
      errors << "grovewarden: nothing exported: " << *problem << "\n";
      return 1;
    }
    out << "exported the save of " << dataDir.string() << " to " << file.string() << "\n";
    return 0;
  }
  if (action == "import") {
    if (auto problem = SaveTransfer::Import(dataDir, file, catalogue)) {
      errors << "grovewarden: nothing imported: " << *problem << "\n";
      return 1;
    }
    out << "imported " << file.string() << " as the save of " << dataDir.string()
        << "; the save it replaced is kept in " << (dataDir / SaveStore::kBackupFolder).string()
        << "\n";
    return 0;
  }
  errors << "grovewarden: save " << action << ": the action is export or import\n";
  return 2;
}

}  // namespace game
