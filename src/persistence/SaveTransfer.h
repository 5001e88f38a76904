#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/SaveCheck.h"
#include "platform/DiskFiles.h"

namespace game {

// The player's own copies of the save, in and out of the data folder. Both
// ways refuse a file that would not load, with the reason, and then change
// nothing. The data folder's files, and the copy, are reached through
// `files`.
class SaveTransfer {
 public:
  // Writes the data folder's save, checked, to `target` (atomically).
  // Returns what is wrong, or nothing when the copy is written.
  static std::optional<std::string> Export(const std::filesystem::path& dataDir,
                                           const std::filesystem::path& target,
                                           const SaveCatalogue& catalogue,
                                           engine::FileStore& files = engine::DiskFiles::Flushed());
  // Checks `source`, keeps the data folder's current save (if any) as the
  // newest import backup, and puts `source` in its place. Returns what is
  // wrong, or nothing when the save is replaced.
  static std::optional<std::string> Import(const std::filesystem::path& dataDir,
                                           const std::filesystem::path& source,
                                           const SaveCatalogue& catalogue,
                                           engine::FileStore& files = engine::DiskFiles::Flushed());
};

}  // namespace game
