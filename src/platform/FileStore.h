#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the files of a data folder live: on the disk for a player's game
// (DiskFiles), or in memory for a session that plays a folder through and
// writes it out once at its end (MemoryFiles). Every operation that fails
// returns what went wrong, in words that name the path; nothing on success.
class FileStore {
 public:
  enum class Kind { Missing, Regular, Folder, Other };
  // What a read of a path would find (links followed).
  struct Look {
    Kind kind = Kind::Missing;
    std::uintmax_t size = 0;  // of a regular file
    std::string problem;      // set when what is there cannot be told
  };

  virtual ~FileStore() = default;

  // Puts `data` in place of `target` whole: a kill at any moment leaves the
  // old file or the new one. The folder must exist; on failure `target` is
  // as it was.
  virtual std::optional<std::string> Write(const std::filesystem::path& target,
                                           std::string_view data) = 0;
  // Reads all of `file` into `data`; fails when it cannot be opened or read,
  // is no regular file, or holds more than `maxBytes`.
  virtual std::optional<std::string> Read(const std::filesystem::path& file, std::string& data,
                                          std::uintmax_t maxBytes) const = 0;
  // Renames `from` over `to`; a folder is moved with all it holds.
  virtual std::optional<std::string> Rename(const std::filesystem::path& from,
                                            const std::filesystem::path& to) = 0;
  virtual Look LookAt(const std::filesystem::path& path) const = 0;
  // Whether anything stands at `path`, a link to nothing included: a name
  // that is taken.
  virtual bool Exists(const std::filesystem::path& path) const = 0;
  // Makes `folder` and every folder above it that is missing.
  virtual std::optional<std::string> MakeFolders(const std::filesystem::path& folder) = 0;
  // Where the symbolic links that `path` ends in lead, one after another,
  // into `followed`: a name that is no link, which may not exist yet; `path`
  // itself when it is no link. A write meant for the file a link names goes
  // there, and leaves the link as it is. Fails on a loop of links.
  virtual std::optional<std::string> FollowLinks(const std::filesystem::path& path,
                                                 std::filesystem::path& followed) const = 0;
  // What stands directly in `folder` other than folders (regular files, and
  // whatever else is no folder), in no particular order; none when it is
  // missing or cannot be read.
  virtual std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) const = 0;
  // The same into `found`, and what went wrong when the folder is there but
  // cannot be read; a missing folder holds no files and is no failure.
  virtual std::optional<std::string> ListFiles(const std::filesystem::path& folder,
                                               std::vector<std::filesystem::path>& found) const {
    found = FilesIn(folder);
    return std::nullopt;
  }
  // Removes the file, if there is one.
  virtual void Remove(const std::filesystem::path& file) = 0;
  // Whether both paths name the same existing file.
  virtual bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const = 0;
};

}  // namespace engine
