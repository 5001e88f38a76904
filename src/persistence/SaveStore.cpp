#include "persistence/SaveStore.h"

#include <system_error>

#include "persistence/SaveFormat.h"
#include "persistence/SaveMoment.h"
#include "platform/AtomicFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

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
  constexpr std::string_view key = "\"savedAt\":\"";
  const std::size_t at = text.find(key);
  if (at == std::string::npos || at > 64) return {};
  const std::size_t start = at + key.size();
  const std::size_t end = text.find('"', start);
  return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

std::string MinuteOf(const std::string& savedAt) {
  return savedAt.substr(0, kMinuteLength);
}

}  // namespace

SaveStore::SaveStore(fs::path dataDir, engine::Durability durability)
    : file_(dataDir / kFileName), backups_(dataDir / kBackupFolder), durability_(durability) {}

bool SaveStore::Exists() const {
  std::error_code error;
  return fs::exists(fs::symlink_status(file_, error));
}

std::optional<std::string> SaveStore::Read(std::string& text) const {
  return AtomicFile::Read(file_, text, SaveFormat::kMaxBytes);
}

SaveStore::WriteResult SaveStore::Write(const std::string& text, const std::string& savedAt) {
  WriteResult result;
  result.save = AtomicFile::Write(file_, text, durability_);
  if (result.save) return result;
  if (!newestMinute_) {
    std::string newest;
    const bool read =
        !AtomicFile::Read(Link(backups_, kMinuteChain, 1), newest, SaveFormat::kMaxBytes);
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
  std::error_code error;
  fs::create_directories(backups_, error);
  if (error) return "cannot make the backup folder '" + backups_.string() + "': " + error.message();
  return std::nullopt;
}

std::optional<std::string> SaveStore::Keep(const char* chain, int count, const std::string& text) {
  if (auto problem = PrepareBackupFolder()) return problem;
  // Oldest first, so that each rename finds its place free; a kill between
  // two renames leaves a gap in the chain, never a torn file.
  for (int number = count - 1; number >= 1; --number) {
    const fs::path from = Link(backups_, chain, number);
    std::error_code error;
    if (!fs::exists(from, error)) continue;
    if (auto problem = AtomicFile::Rename(from, Link(backups_, chain, number + 1), durability_))
      return problem;
  }
  return AtomicFile::Write(Link(backups_, chain, 1), text, durability_);
}

std::optional<fs::path> SaveStore::MoveAside(const std::string& tag, engine::DateTime now,
                                             std::string& problem) {
  const std::string stem = file_.string() + "." + tag + "-" + SaveMoment::ForFileName(now);
  fs::path aside = stem;
  for (int number = 1;; ++number) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(aside, error))) break;
    aside = stem + "." + std::to_string(number);
  }
  if (auto failed = AtomicFile::Rename(file_, aside)) {
    problem = *failed;
    return std::nullopt;
  }
  return aside;
}

std::vector<fs::path> SaveStore::Backups() const {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(backups_, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (path.extension() == ".sav" && it->is_regular_file(error)) found.push_back(path);
  }
  return found;
}

void SaveStore::RemoveLeftovers() const {
  std::error_code error;
  fs::remove(AtomicFile::TemporaryFor(file_), error);
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(backups_, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".tmp") leftovers.push_back(it->path());
  for (const fs::path& path : leftovers) fs::remove(path, error);
}

}  // namespace game
