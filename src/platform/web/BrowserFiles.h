#pragma once

#include <filesystem>

#include "platform/DiskFiles.h"
#include "platform/FileStore.h"

namespace engine::web {

// The data folder in the page's file system (emscripten's, held in
// IndexedDB): the disk's own operations, which also note that the folder
// changed, so that the front end can write it to the browser's storage
// after the frame (SyncIfChanged). The player's export, once written, is
// offered as a download; an import looked for and missing is asked of the
// player as an upload (the game meanwhile tells them to tap Import again).
class BrowserFiles final : public FileStore {
 public:
  BrowserFiles() = default;

  std::optional<std::string> Write(const std::filesystem::path& target,
                                   std::string_view data) override;
  std::optional<std::string> Read(const std::filesystem::path& file, std::string& data,
                                  std::uintmax_t maxBytes) const override;
  std::optional<std::string> Rename(const std::filesystem::path& from,
                                    const std::filesystem::path& to) override;
  Look LookAt(const std::filesystem::path& path) const override;
  bool Exists(const std::filesystem::path& path) const override;
  std::optional<std::string> MakeFolders(const std::filesystem::path& folder) override;
  std::optional<std::string> FollowLinks(const std::filesystem::path& path,
                                         std::filesystem::path& followed) const override;
  std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) const override;
  std::optional<std::string> ListFiles(const std::filesystem::path& folder,
                                       std::vector<std::filesystem::path>& found) const override;
  void Remove(const std::filesystem::path& file) override;
  bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const override;

  // Starts writing the folder to the browser's storage when it changed
  // since the last call.
  void SyncIfChanged();

  // The names of the player's export and import files.
  static constexpr const char* kExportName = "export.sav";
  static constexpr const char* kImportName = "import.sav";

 private:
  void AskForImport(const std::filesystem::path& path) const;

  DiskFiles disk_;
  bool changed_ = false;
};

}  // namespace engine::web
