#include "persistence/SaveStore.h"

#include <system_error>

#include "persistence/SaveFormat.h"
#include "persistence/SaveMoment.h"
#include "platform/AtomicFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

// These are part of the file names. Under a changed name a chain would start afresh, and its old
// files would no longer be rotated out.
constexpr const char* kMinuteChain = "minute";
constexpr const char* kLaunchChain = "launch";
constexpr const char* kImportChain = "import";
constexpr std::size_t kMinuteLength = 16;  // "YYYY-MM-DDTHH:MM"

fs::path Link(const fs::path& folder, const char* chain, int number) {
  return folder / (std::string(chain) + "-" + std::to_string(number) + ".sav");
}

// The savedAt of a save text, found without reading the whole: the writer
// puts it second, right after the format version.
std::string SavedAtOf(const std::string& text) {
  // Compared literally, so it matches only text with no spaces around the colon. A match beyond
  // position 64 is too far in to be the header's and counts as none.
  constexpr std::string_view key = "\"savedAt\":\"";
  const std::size_t at = text.find(key);
  if (at == std::string::npos || at > 64) return {};
  const std::size_t start = at + key.size();
  const std::size_t end = text.find('"', start);
  return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

}  // namespace

std::string SaveStore::MinuteOf(const std::string& savedAt) {
  return savedAt.substr(0, kMinuteLength);
}

SaveStore::SaveStore(fs::path dataDir, engine::FileStore& files)
    : file_(dataDir / kFileName), backups_(dataDir / kBackupFolder), files_(files) {}

bool SaveStore::Exists() const {
  return files_.Exists(file_);
}

std::optional<std::string> SaveStore::Read(std::string& text) const {
  return files_.Read(file_, text, SaveFormat::kMaxBytes);
}

SaveStore::WriteResult SaveStore::Write(const std::string& text, const std::string& savedAt) {
  WriteResult result;
  result.save = files_.Write(file_, text);
  if (result.save) return result;
  if (!newestMinute_) {
    std::string newest;
    const bool read = !files_.Read(Link(backups_, kMinuteChain, 1), newest, SaveFormat::kMaxBytes);
    newestMinute_ = read ? MinuteOf(SavedAtOf(newest)) : std::string();
  }
  const std::string minute = MinuteOf(savedAt);
  if (minute == *newestMinute_) return result;
  result.backup = Keep(kMinuteChain, kMinuteBackups, text);
  if (!result.backup) newestMinute_ = minute;
  return result;
}

std::optional<std::string> SaveStore::KeepLaunchBackup(const std::string& text) {
  return Keep(kLaunchChain, kLaunchBackups, text);
}

std::optional<std::string> SaveStore::KeepImportBackup(const std::string& text) {
  return Keep(kImportChain, kImportBackups, text);
}

std::optional<std::string> SaveStore::PrepareBackupFolder() const {
  return files_.MakeFolders(backups_);
}

std::optional<std::string> SaveStore::Keep(const char* chain, int count, const std::string& text) {
  if (auto problem = PrepareBackupFolder()) return problem;
  // The new copy is written whole, and synced, under a name of its own
  // before anything in the chain moves: a write that fails leaves the chain
  // as it was, however often it is tried again. A kill leaves the copy as a
  // leftover that the next start removes.
  const fs::path incoming = backups_ / (std::string(chain) + "-new.tmp");
  if (auto problem = files_.Write(incoming, text)) {
    files_.Remove(incoming);
    return problem;
  }
  // Oldest first, so that each rename finds its place free; a kill between
  // two renames leaves a gap in the chain, never a torn file. A rename that
  // fails puts the copies already moved back in their places (the oldest,
  // renamed over, is gone, as it would be after the rotation).
  std::vector<int> moved;
  const auto undo = [&](const std::string& problem) {
    for (auto number = moved.rbegin(); number != moved.rend(); ++number)
      files_.Rename(Link(backups_, chain, *number + 1), Link(backups_, chain, *number));
    files_.Remove(incoming);
    return problem;
  };
  for (int number = count - 1; number >= 1; --number) {
    const fs::path from = Link(backups_, chain, number);
    if (!files_.Exists(from)) continue;
    if (auto problem = files_.Rename(from, Link(backups_, chain, number + 1)))
      return undo(*problem);
    moved.push_back(number);
  }
  if (auto problem = files_.Rename(incoming, Link(backups_, chain, 1))) return undo(*problem);
  return std::nullopt;
}

std::optional<fs::path> SaveStore::MoveAside(const std::string& tag, engine::DateTime now,
                                             std::string& problem) {
  const std::string stem = file_.string() + "." + tag + "-" + SaveMoment::ForFileName(now);
  fs::path aside = stem;
  // Tries the plain name, then ".1", ".2" and so on, so that a file kept aside in the same second
  // is not overwritten.
  for (int number = 1; files_.Exists(aside); ++number) aside = stem + "." + std::to_string(number);
  if (auto failed = files_.Rename(file_, aside)) {
    problem = *failed;
    return std::nullopt;
  }
  return aside;
}

std::optional<fs::path> SaveStore::MoveBackupsAside(const std::string& tag, engine::DateTime now,
                                                    std::string& problem) {
  const std::string stem = backups_.string() + "." + tag + "-" + SaveMoment::ForFileName(now);
  fs::path aside = stem;
  for (int number = 1; files_.Exists(aside); ++number) aside = stem + "." + std::to_string(number);
  if (auto failed = files_.Rename(backups_, aside)) {
    problem = *failed;
    return std::nullopt;
  }
  return aside;
}

std::vector<fs::path> SaveStore::Backups() const {
  std::vector<fs::path> found;
  ListBackups(found);
  return found;
}

std::optional<std::string> SaveStore::ListBackups(std::vector<fs::path>& found) const {
  std::optional<std::string> problem = files_.ListFiles(backups_, found);
  std::erase_if(found, [](const fs::path& path) { return path.extension() != ".sav"; });
  return problem;
}

// Must not run during a write, whose temporary file it could delete.
void SaveStore::RemoveLeftovers() const {
  files_.Remove(AtomicFile::TemporaryFor(file_));
  for (const fs::path& path : files_.FilesIn(backups_))
    if (path.extension() == ".tmp") files_.Remove(path);
}

}  // namespace game
