/*
 * Passes file operations straight through to disk_ and hands their results back unchanged. The
 * calls that can alter the folder also set changed_, and SyncIfChanged later turns any number of
 * them into one page::SyncData. Reads leave the flag alone, so a frame that only reads starts no
 * sync.
 */
#include "platform/web/BrowserFiles.h"

#include "platform/web/PageBridge.h"

namespace engine::web {

std::optional<std::string> BrowserFiles::Write(const std::filesystem::path& target,
                                               std::string_view data) {
  auto problem = disk_.Write(target, data);
  // Set even when the write failed, so a sync follows whatever the outcome.
  changed_ = true;
  // Only the last path component counts, so export.sav in any folder is offered. The page gets a
  // path rather than the bytes, so the write has to come first.
  if (!problem && target.filename() == kExportName)
    page::OfferDownload(target.string(), "grovewarden-save.sav");
  return problem;
}

std::optional<std::string> BrowserFiles::Read(const std::filesystem::path& file, std::string& data,
                                              std::uintmax_t maxBytes) const {
  return disk_.Read(file, data, maxBytes);
}

std::optional<std::string> BrowserFiles::Rename(const std::filesystem::path& from,
                                                const std::filesystem::path& to) {
  changed_ = true;
  return disk_.Rename(from, to);
}

FileStore::Look BrowserFiles::LookAt(const std::filesystem::path& path) const {
  return disk_.LookAt(path);
}

bool BrowserFiles::Exists(const std::filesystem::path& path) const {
  const bool exists = disk_.Exists(path);
  // Each call that finds the file missing asks again, and the answer is still false.
  if (!exists && path.filename() == kImportName) AskForImport(path);
  return exists;
}

std::optional<std::string> BrowserFiles::MakeFolders(const std::filesystem::path& folder) {
  changed_ = true;
  return disk_.MakeFolders(folder);
}

std::optional<std::string> BrowserFiles::FollowLinks(const std::filesystem::path& path,
                                                     std::filesystem::path& followed) const {
  return disk_.FollowLinks(path, followed);
}

std::optional<std::string> BrowserFiles::ListFiles(
    const std::filesystem::path& folder, std::vector<std::filesystem::path>& found) const {
  return disk_.ListFiles(folder, found);
}

std::vector<std::filesystem::path> BrowserFiles::FilesIn(
    const std::filesystem::path& folder) const {
  return disk_.FilesIn(folder);
}

void BrowserFiles::Remove(const std::filesystem::path& file) {
  changed_ = true;
  disk_.Remove(file);
}

bool BrowserFiles::SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const {
  return disk_.SameFile(a, b);
}

void BrowserFiles::SyncIfChanged() {
  if (!changed_) return;
  // Cleared before the sync starts, so a later change sets it again for the next call.
  changed_ = false;
  page::SyncData();
}

void BrowserFiles::AskForImport(const std::filesystem::path& path) const {
  // The game goes on telling the player that there is no file to import;
  // the page meanwhile lets them pick one, which lands at `path` for the
  // next tap on Import.
  page::AskForUpload(path.string());
}

}  // namespace engine::web
