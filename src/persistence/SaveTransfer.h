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
  // Writes the data folder's save, checked, to `target` (atomically). A
  // link at `target` is written through, to the file it names; a folder, a
  // FIFO or a device there is refused, never replaced. Returns what is
  // wrong, or nothing when the copy is written.
  static std::optional<std::string> Export(const std::filesystem::path& dataDir,
                                           const std::filesystem::path& target,
                                           const SaveCatalogue& catalogue,
                                           engine::FileStore& files = engine::DiskFiles::Flushed());
  // The data folder's save, checked, into `text`, for a copy that is no file
  // of its own (standard output). Returns what is wrong, or nothing.
  static std::optional<std::string> ExportText(
      const std::filesystem::path& dataDir, const SaveCatalogue& catalogue, std::string& text,
      engine::FileStore& files = engine::DiskFiles::Flushed());
  // Checks `source`, keeps the data folder's current save (if any) as the
  // newest import backup, and puts `source` in its place. A source that is
  // no regular file (a FIFO, a device) is refused without being opened for
  // long. Returns what is wrong, or nothing when the save is replaced.
  static std::optional<std::string> Import(const std::filesystem::path& dataDir,
                                           const std::filesystem::path& source,
                                           const SaveCatalogue& catalogue,
                                           engine::FileStore& files = engine::DiskFiles::Flushed());
  // As Import, from a save's `text` that came from `source` (words for the
  // messages: "standard input").
  static std::optional<std::string> ImportText(
      const std::filesystem::path& dataDir, const std::string& text, const std::string& source,
      const SaveCatalogue& catalogue, engine::FileStore& files = engine::DiskFiles::Flushed());
};

}  // namespace game
