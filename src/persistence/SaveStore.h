#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/DiskFiles.h"
#include "platform/FileStore.h"

namespace game {

// The save's files in the data folder: "save.sav", and in "backups/" the
// last good saves of the last five distinct minutes of play
// (minute-1.sav newest to minute-5.sav), of the last three launches
// (launch-1.sav ...) and of the last three imports (import-1.sav ...).
// Every write goes through a temporary file and a rename, so a kill at any
// moment leaves each file old or new and whole; a new backup is written
// whole before the older ones move down their chain by renames.
class SaveStore {
 public:
  static constexpr const char* kFileName = "save.sav";
  static constexpr const char* kBackupFolder = "backups";
  static constexpr int kMinuteBackups = 5;
  static constexpr int kLaunchBackups = 3;
  static constexpr int kImportBackups = 3;

  struct WriteResult {
    std::optional<std::string> save;    // why the save was not written
    std::optional<std::string> backup;  // why its backup was not kept; the save stands
  };

  // The save of `dataDir`, its files read and written through `files`,
  // which must outlive the store.
  explicit SaveStore(std::filesystem::path dataDir,
                     engine::FileStore& files = engine::DiskFiles::Flushed());

  engine::FileStore& files() const { return files_; }
  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& backupFolder() const { return backups_; }
  bool Exists() const;
  // Reads save.sav; what went wrong, or nothing.
  std::optional<std::string> Read(std::string& text) const;
  // Puts `text` in place of save.sav. When the minute of `savedAt` (a
  // SaveMoment text) differs from that of the newest minute backup, the
  // text also becomes the newest minute backup.
  WriteResult Write(const std::string& text, const std::string& savedAt);
  // The minute of a SaveMoment text, "YYYY-MM-DDTHH:MM": saves of one
  // minute share a minute backup.
  static std::string MinuteOf(const std::string& savedAt);
  // Keeps `text` as the newest launch backup, or import backup.
  std::optional<std::string> KeepLaunchBackup(const std::string& text);
  std::optional<std::string> KeepImportBackup(const std::string& text);
  // Moves save.sav aside as "save.sav.<tag>-YYYYMMDD-HHMMSS" (".1", ".2"
  // ... after it when that name is taken), `now` being the local time.
  // Returns the name it now has, or nothing with `problem` set.
  std::optional<std::filesystem::path> MoveAside(const std::string& tag, engine::DateTime now,
                                                 std::string& problem);
  // Moves the backup folder aside as "backups.<tag>-YYYYMMDD-HHMMSS" (".1",
  // ".2" ... after it when that name is taken), so that the backups of a
  // save that is lost stay as they are. Returns the name it now has, or
  // nothing with `problem` set.
  std::optional<std::filesystem::path> MoveBackupsAside(const std::string& tag,
                                                        engine::DateTime now, std::string& problem);
  // Every backup file, in no particular order.
  std::vector<std::filesystem::path> Backups() const;
  // The same into `found`; what went wrong when the backup folder is there
  // but cannot be read.
  std::optional<std::string> ListBackups(std::vector<std::filesystem::path>& found) const;
  // Removes the temporary files of writes a kill cut short.
  void RemoveLeftovers() const;

 private:
  std::optional<std::string> Keep(const char* chain, int count, const std::string& text);
  std::optional<std::string> PrepareBackupFolder() const;

  std::filesystem::path file_;
  std::filesystem::path backups_;
  engine::FileStore& files_;
  // "YYYY-MM-DDTHH:MM" of the newest minute backup, read on the first write.
  std::optional<std::string> newestMinute_;
};

}  // namespace game
