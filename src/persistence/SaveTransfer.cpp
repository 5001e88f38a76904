#include "persistence/SaveTransfer.h"

#include <vector>

#include "persistence/SaveFormat.h"
#include "persistence/SaveRecovery.h"
#include "persistence/SaveStore.h"
#include "platform/FileMessages.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Nothing when `text` holds a save this game can load; otherwise why not,
// the copy being named `source`.
std::optional<std::string> CheckText(const std::string& text, const std::string& source,
                                     const SaveCatalogue& catalogue) {
  try {
    std::vector<std::string> notes;
    SaveRecovery::Decode(text, catalogue, notes);
  } catch (const SaveFormatError& e) {
    return source + " is not a save this game can load: " + e.what();
  }
  return std::nullopt;
}

// Why `target` may not take an exported save, or nothing; `file` is where
// the write goes, past any links.
std::optional<std::string> RefusedTarget(const engine::FileStore& files, const fs::path& target,
                                         fs::path& file) {
  if (auto problem = files.FollowLinks(target, file)) return problem;
  const engine::FileStore::Look look = files.LookAt(file);
  if (!look.problem.empty())
    return "cannot check " + engine::QuotedPath(file) + ": " + look.problem;
  // The save would take the place of what stands there, which is no file of
  // the player's to lose: a device, a FIFO, a folder.
  if (look.kind == engine::FileStore::Kind::Folder)
    return engine::QuotedPath(file) + " is a folder";
  if (look.kind == engine::FileStore::Kind::Other)
    return engine::QuotedPath(file) + " is not a regular file";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveTransfer::ExportText(const fs::path& dataDir,
                                                    const SaveCatalogue& catalogue,
                                                    std::string& text, engine::FileStore& files) {
  const SaveStore store(dataDir, files);
  if (!store.Exists()) return "there is no save to export in " + dataDir.string();
  if (auto failed = store.Read(text)) return failed;
  return CheckText(text, engine::QuotedPath(store.file()), catalogue);
}

std::optional<std::string> SaveTransfer::Export(const fs::path& dataDir, const fs::path& target,
                                                const SaveCatalogue& catalogue,
                                                engine::FileStore& files) {
  std::string text;
  if (auto problem = ExportText(dataDir, catalogue, text, files)) return problem;
  fs::path file;
  if (auto problem = RefusedTarget(files, target, file)) return problem;
  if (files.SameFile(SaveStore(dataDir, files).file(), file))
    return engine::QuotedPath(target) + " is the save itself";
  return files.Write(file, text);
}

std::optional<std::string> SaveTransfer::Import(const fs::path& dataDir, const fs::path& source,
                                                const SaveCatalogue& catalogue,
                                                engine::FileStore& files) {
  std::string text;
  if (auto failed = files.Read(source, text, SaveFormat::kMaxBytes)) return failed;
  if (files.SameFile(SaveStore(dataDir, files).file(), source))
    return engine::QuotedPath(source) + " is the save itself";
  return ImportText(dataDir, text, engine::QuotedPath(source), catalogue, files);
}

std::optional<std::string> SaveTransfer::ImportText(const fs::path& dataDir,
                                                    const std::string& text,
                                                    const std::string& source,
                                                    const SaveCatalogue& catalogue,
                                                    engine::FileStore& files) {
  if (auto problem = CheckText(text, source, catalogue)) return problem;
  SaveStore store(dataDir, files);
  if (store.Exists()) {
    // The save being replaced is kept as it is, even when it would not load.
    std::string current;
    if (auto failed = store.Read(current)) return "the current save cannot be kept: " + *failed;
    if (auto failed = store.KeepImportBackup(current))
      return "the current save cannot be kept: " + *failed;
  }
  return files.Write(store.file(), text);
}

}  // namespace game
