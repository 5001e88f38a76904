#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether a write waits for the disk. A flushed write survives a power cut;
// an unflushed one is still whole after a kill of the process (the rename
// stays atomic) but may be lost with the machine, which is fine for a data
// folder that is thrown away, and saves the two disk flushes of each write.
enum class Durability { Flushed, Unflushed };

// Whole files that a crash or a power cut cannot tear.
class AtomicFile {
 public:
  // Puts `data` in place of `target`: written to a temporary file beside it
  // (`target` + ".tmp"), flushed to the disk, renamed over `target`, and the
  // folder flushed, so that a kill at any moment leaves either the old file
  // or the new one, whole. The folder must exist. Returns what went wrong,
  // naming `target` (never the temporary file), or nothing on success; on failure `target` is as it
  // was and the temporary file is removed. Unflushed, both flushes are left out.
  static std::optional<std::string> Write(const std::filesystem::path& target,
                                          std::string_view data,
                                          Durability durability = Durability::Flushed);
  // Reads all of `file` into `data`. Returns what went wrong (it cannot be
  // opened or read, it is no regular file, or it holds more than `maxBytes`),
  // or nothing on success.
  static std::optional<std::string> Read(const std::filesystem::path& file, std::string& data,
                                         std::uintmax_t maxBytes);
  // Renames `from` over `to` and flushes the folder of `to` (unless
  // unflushed). Returns what went wrong, or nothing on success.
  static std::optional<std::string> Rename(const std::filesystem::path& from,
                                           const std::filesystem::path& to,
                                           Durability durability = Durability::Flushed);
  // The temporary file Write uses for `target`.
  static std::filesystem::path TemporaryFor(const std::filesystem::path& target);
};

}  // namespace engine
