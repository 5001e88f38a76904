/*
 * Copies a save out of the data folder to a file the player chose, or in from one. Both directions
 * send their source through CheckedText, which reads it and decodes it as a trial, and then write
 * the very text that was read. A failure comes back as its message, and an empty result means
 * success. Import overwrites save.sav last, after the new text has passed the check and the save
 * it replaces has been kept.
 */
#include "persistence/SaveTransfer.h"

#include <vector>

#include "persistence/SaveFormat.h"
#include "persistence/SaveRecovery.h"
#include "persistence/SaveStore.h"
#include "platform/FileMessages.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The text of `file` when it holds a save this game can load; otherwise
// nothing, with `problem` saying why.
std::optional<std::string> CheckedText(const engine::FileStore& files, const fs::path& file,
                                       const SaveCatalogue& catalogue, std::string& problem) {
  std::string text;
  if (auto failed = files.Read(file, text, SaveFormat::kMaxBytes)) {
    problem = *failed;
    return std::nullopt;
  }
  try {
    // The decoded save and the notes are dropped; all that counts here is whether Decode throws
    // SaveFormatError.
    std::vector<std::string> notes;
    SaveRecovery::Decode(text, catalogue, notes);
  } catch (const SaveFormatError& e) {
    problem = engine::QuotedPath(file) + " is not a save this game can load: " + e.what();
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<std::string> SaveTransfer::Export(const fs::path& dataDir, const fs::path& target,
                                                const SaveCatalogue& catalogue,
                                                engine::FileStore& files) {
  const SaveStore store(dataDir, files);
  if (!store.Exists()) return "there is no save to export in " + dataDir.string();
  std::string problem;
  const auto text = CheckedText(files, store.file(), catalogue, problem);
  if (!text) return problem;
  // Different paths can name one file, so the file store is asked instead of comparing the paths.
  if (files.SameFile(store.file(), target))
    return engine::QuotedPath(target) + " is the save itself";
  if (auto failed = files.Write(target, *text)) return failed;
  return std::nullopt;
}

std::optional<std::string> SaveTransfer::Import(const fs::path& dataDir, const fs::path& source,
                                                const SaveCatalogue& catalogue,
                                                engine::FileStore& files) {
  SaveStore store(dataDir, files);
  std::string problem;
  const auto text = CheckedText(files, source, catalogue, problem);
  if (!text) return problem;
  if (files.SameFile(store.file(), source))
    return engine::QuotedPath(source) + " is the save itself";
  if (store.Exists()) {
    // The save being replaced is kept as it is, even when it would not load.
    std::string current;
    // Failing here or in the next step ends the import before save.sav is touched, so a save is
    // not replaced without its backup.
    if (auto failed = store.Read(current)) return "the current save cannot be kept: " + *failed;
    if (auto failed = store.KeepImportBackup(current))
      return "the current save cannot be kept: " + *failed;
  }
  // Going past SaveStore::Write keeps the imported text out of the minute backups.
  if (auto failed = files.Write(store.file(), *text)) return failed;
  return std::nullopt;
}

}  // namespace game
