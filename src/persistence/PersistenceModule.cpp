/*
 * Ties saving to the rest of the program. In the game scene it builds the SaveManager, gives it
 * the ritual rows, notice and buttons, and publishes it; the state report and the corruptSave
 * command later reach it through SaveManager::instance and cope with there being none. The command
 * line's export and import need no scene: they load the content into a SaveCatalogue and leave the
 * checking and copying to SaveTransfer.
 */
#include "persistence/PersistenceModule.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "achievements/AchievementContent.h"
#include "core/QuotedWord.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveChecksum.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveTransfer.h"
#include "persistence/SaveWindows.h"
#include "platform/Engine.h"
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
  // The order of the children becomes the order of the rows, which ties each ritual to its record
  // in the save; reordering them would give records to other rituals. Children without a
  // RitualDisplay take no index.
  for (const auto& child : manager->ritualDisplayParent->children())
    if (auto* row = child->GetComponent<RitualDisplay>()) rows.push_back(row);
  return rows;
}

// What a damaged copy of `text` holds.
std::optional<std::string> Damaged(const std::string& kind, const std::string& text) {
  if (kind == "truncated") return text.substr(0, text.size() / 2);
  if (kind == "empty") return std::string();
  // The length is given because the text holds zero bytes; without it the string would end at the
  // first one, after 8 bytes.
  if (kind == "garbage") return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  if (kind == "wrongType") {
    // Throws a json::exception when the text is not JSON, which CorruptSave turns into its error
    // message.
    json document = json::parse(text);
    document["progressSaveData"]["myKills"] = "many";
    // Signed again, so that the load finds the wrong type, as after an edit.
    document.erase("checksum");
    return SaveChecksum::Signed(document.dump());
  }
  if (kind == "flippedBit") {
    // A bit a failing disk changed in a digit amid the records: the text
    // still reads as a save, with another number in it.
    std::string flipped = text;
    const std::size_t at = flipped.find_first_of("0123456789", flipped.size() / 2);
    // Flipping the lowest bit of an ASCII digit gives another digit: '6' (0x36) becomes '7'
    // (0x37), and '9' becomes '8'. With no digit in the second half the text goes back unchanged.
    // It is not signed again, unlike wrongType.
    if (at != std::string::npos) flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
    return flipped;
  }
  // No value means an unknown kind, which the caller must tell apart from the empty string that
  // "empty" gives.
  return std::nullopt;
}

bool CorruptSave(const RunnerCommand::Words& words, engine::Engine& engine, std::string& error) {
  SaveManager* manager = SaveManager::instance;
  if (manager == nullptr) {
    error = "this scene has no save manager";
    return false;
  }
  // A save still on its way would land over the damage.
  engine.writer().Drain();
  const std::filesystem::path file = SaveManager::GetPath(engine.dataDir());
  std::string text;
  if (auto problem = engine.files().Read(file, text, SaveFormat::kMaxBytes)) {
    error = "there is no save to damage: " + *problem;
    return false;
  }
  std::optional<std::string> damaged;
  try {
    damaged = Damaged(words[1], text);
  } catch (const json::exception&) {
    error = "the save is not JSON, so it has no member to give a wrong type";
    return false;
  }
  if (!damaged) {
    error = QuotedWord(words[1]) + " is not truncated, empty, garbage, wrongType or flippedBit";
    return false;
  }
  if (auto problem = engine.files().Write(file, *damaged)) {
    error = *problem;
    return false;
  }
  // Comes last, so a command that failed leaves saving as it was. Without it the running game's
  // next save would replace the damaged file.
  manager->KeepOffDisk();
  return true;
}

// All of `in` into `text`; false when it holds more than `maxBytes`.
bool ReadBounded(std::istream& in, std::string& text, std::uintmax_t maxBytes) {
  char chunk[64 * 1024];
  // The last read usually comes up short and fails, so gcount decides whether it brought anything.
  // For 100000 bytes the reads give 65536, then 34464, then 0, which ends the loop. A stream error
  // ends it as well and still returns true, so the caller must check bad().
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Checked after every chunk, so the text passes the limit by at most one chunk before the
    // reading stops.
    if (text.size() > maxBytes) return false;
  }
  return true;
}

}  // namespace

void PersistenceModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  engine::GameObject& holder = build.scene.CreateObject("SaveManager");
  // The holder stays inactive until the manager has its ritual rows, notice and buttons, so it is
  // not switched on half wired.
  holder.SetActive(false);
  auto& manager = holder.AddComponent<SaveManager>();
  // Without a published RitualManager the list is simply empty.
  manager.rituals = RitualRows(build.parts.Find<RitualManager>());
  BuildSaveNotice(build.scene, manager);
  if (const auto* settings = build.parts.Find<SettingsWindowParts>())
    AddSaveButtons(*settings, manager);
  holder.SetActive(true);
  build.parts.Publish(manager);
}

void PersistenceModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  // The writes on their way have landed: the state is gathered after a drain.
  const SaveManager* manager = SaveManager::instance;
  if (manager == nullptr) {
    state["save"] = nullptr;
    return;
  }
  const auto last = manager->lastSaveGameTime();
  // Values that are absent, an empty notice among them, are written as null rather than left out,
  // so a reader finds the same six keys whenever there is a manager.
  state["save"] = {
      {"exists", manager->saveExists()},
      {"lastSaveGameTime", last ? json(*last) : json(nullptr)},
      {"lastError", manager->lastError() ? json(*manager->lastError()) : json(nullptr)},
      {"backups", manager->backupCount()},
      {"notice", manager->notice().empty() ? json(nullptr) : json(manager->notice())},
      {"keptAside", manager->keptAside()}};
}

void PersistenceModule::AddCommands(RunnerCommands& commands) {
  commands["corruptSave"] = {"corruptSave truncated|empty|garbage|wrongType|flippedBit", 1, 1,
                             CorruptSave};
}

int PersistenceModule::RunSaveCommand(std::string_view action, const std::filesystem::path& file,
                                      const std::filesystem::path& dataDir,
                                      const std::filesystem::path& contentDir, std::istream& in,
                                      std::ostream& out, std::ostream& errors,
                                      const std::optional<std::string>& folderBusy) {
  // The exit status is 2 for an unknown action, 1 when the work was refused or failed, and 0 when
  // done.
  if (action != "export" && action != "import") {
    errors << "grovewarden: save " << action << ": the action is export or import\n";
    return 2;
  }
  const bool exporting = action == "export";
  const auto refused = [&](const std::string& problem) {
    errors << "grovewarden: nothing " << (exporting ? "exported" : "imported") << ": " << problem
           << "\n";
    return 1;
  };
  // Comes before the content is loaded or the data folder is touched.
  if (folderBusy) return refused(*folderBusy);
  const InventoryDatabase items = InventoryDatabase::Load(contentDir);
  SaveCatalogue catalogue;
  // The catalogue only points at the database, so `items` must live as long as the catalogue is in
  // use.
  catalogue.items = &items;
  catalogue.ritualCount = RitualContent::Load(contentDir).rituals.size();
  // Repeated ids are kept, because SaveCheck leaves as many records of an id in the list as the id
  // occurs here.
  for (const Achievements& goal : AchievementContent::Load(contentDir).achievements)
    catalogue.achievementIDs.push_back(goal.ID);
  const bool standard = file == "-";
  if (exporting) {
    if (standard) {
      std::string text;
      if (auto problem = SaveTransfer::ExportText(dataDir, catalogue, text))
        return refused(*problem);
      out << text;
      // Flushed before the stream is tested, so that a failure to write buffered text still shows
      // in the exit status. No message is printed, since `out` carries the save itself.
      out.flush();
      return out ? 0 : refused("cannot write to standard output");
    }
    if (auto problem = SaveTransfer::Export(dataDir, file, catalogue)) return refused(*problem);
    out << "exported the save of " << dataDir.string() << " to " << file.string() << "\n";
    return 0;
  }
  // The import keeps the save it replaces, when there is one.
  const bool replacing = SaveStore(dataDir).Exists();
  std::optional<std::string> problem;
  if (standard) {
    std::string text;
    if (!ReadBounded(in, text, SaveFormat::kMaxBytes))
      return refused("standard input holds more than the " + std::to_string(SaveFormat::kMaxBytes) +
                     " bytes a save may");
    // ReadBounded also ends quietly on a read error; without this test a partly read save would go
    // on to the import.
    if (in.bad()) return refused("cannot read standard input");
    problem = SaveTransfer::ImportText(dataDir, text, "standard input", catalogue);
  } else {
    problem = SaveTransfer::Import(dataDir, file, catalogue);
  }
  if (problem) return refused(*problem);
  out << "imported " << (standard ? std::string("standard input") : file.string())
      << " as the save of " << dataDir.string();
  // Whether a save existed was asked before the import, since afterwards there is one either way.
  if (replacing)
    out << "; the save it replaced is kept in " << (dataDir / SaveStore::kBackupFolder).string();
  out << "\n";
  return 0;
}

}  // namespace game
