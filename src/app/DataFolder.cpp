/*
 * Works out the default data folder from the environment, creates a chosen one and takes its lock.
 * The lock file sits inside the folder, so PrepareDataFolder has to succeed before LockDataFolder
 * is called.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path DefaultDataFolder() {
  // An XDG_DATA_HOME that is set but empty counts as unset and falls through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return std::filesystem::path(xdg) / "grovewarden";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "grovewarden";
}

std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make the data folder " + folder.string() + ": " + error.message();
  if (!std::filesystem::is_directory(folder))
    return "the data folder " + folder.string() + " is not a folder";
  return std::nullopt;
}

engine::FileLock LockDataFolder(const std::filesystem::path& folder) {
  return engine::FileLock::Take(folder / kDataFolderLock);
}

}  // namespace app
