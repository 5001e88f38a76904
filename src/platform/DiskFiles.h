/*
 * Gives the engine a FileStore that works on the real disk, for writing, reading, listing and
 * comparing files. One durability, taken at construction, goes with the store, so code that needs
 * both kinds of write holds two stores. Engine makes one of these when its setup brings no store
 * of its own.
 */
#pragma once

#include "platform/AtomicFile.h"
#include "platform/FileStore.h"

namespace engine {

// The files on the disk, written through AtomicFile; flushed or not as
// `durability` says.
class DiskFiles final : public FileStore {
 public:
  // Explicit, so that a bare Durability does not turn into a store by itself. Engine passes
  // Unflushed when durableWrites is off.
  explicit DiskFiles(Durability durability = Durability::Flushed) : durability_(durability) {}

  // One flushed store for everyone who needs no other.
  static DiskFiles& Flushed();

  std::optional<std::string> Write(const std::filesystem::path& target,
                                   std::string_view data) override;
  std::optional<std::string> Read(const std::filesystem::path& file, std::string& data,
                                  std::uintmax_t maxBytes) const override;
  std::optional<std::string> Rename(const std::filesystem::path& from,
                                    const std::filesystem::path& to) override;
  Look LookAt(const std::filesystem::path& path) const override;
  bool Exists(const std::filesystem::path& path) const override;
  std::optional<std::string> FollowLinks(const std::filesystem::path& path,
                                         std::filesystem::path& followed) const override;
  std::optional<std::string> MakeFolders(const std::filesystem::path& folder) override;
  std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) const override;
  std::optional<std::string> ListFiles(const std::filesystem::path& folder,
                                       std::vector<std::filesystem::path>& found) const override;
  void Remove(const std::filesystem::path& file) override;
  bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const override;

 private:
  // The one field this class adds to FileStore.
  Durability durability_;
};

}  // namespace engine
