#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/FileStore.h"

namespace engine {

// The files of one folder, `root`, held in memory: a session that plays a
// throwaway folder through (thousands of saves in a simulated hour) writes
// it to the disk once, at its end, with WriteOut. A write replaces a file
// whole as on the disk; failures read as the disk's would. Paths outside
// `root` are the disk's (through `outside`, which must outlive this).
class MemoryFiles final : public FileStore {
 public:
  // `root` is there, empty; a relative `root` is taken from the current folder.
  MemoryFiles(std::filesystem::path root, FileStore& outside);

  const std::filesystem::path& root() const { return root_; }
  // Puts every folder and file held here onto `disk` at its own path.
  std::optional<std::string> WriteOut(FileStore& disk) const;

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
  // The path as a key of the maps below, or nothing when it lies outside `root`.
  std::optional<std::string> Key(const std::filesystem::path& path) const;
  bool IsFolder(const std::string& key) const { return folders_.contains(key); }
  bool ParentIsFolder(const std::string& key) const;
  // Moves the folder `from` and all it holds to `to` (both keys); 0, or
  // the errno the disk would give.
  int RenameFolder(const std::string& from, const std::string& to);

  std::filesystem::path root_;
  std::string rootKey_;
  FileStore& outside_;
  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;
};

}  // namespace engine
