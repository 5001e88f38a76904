#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileLock.h"

namespace app {

// The persistent data folder: $XDG_DATA_HOME/grovewarden, else
// ~/.local/share/grovewarden.
std::filesystem::path DefaultDataFolder();

// Makes sure `folder` exists; the reason when it cannot be made.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder);

// The file in a data folder whose lock says that a game is running on it.
inline constexpr const char* kDataFolderLock = "grovewarden.lock";
// What a game, an import or an export is told when it finds the lock held.
inline constexpr const char* kDataFolderInUse =
    "the game is running on this folder: close it first";

// Takes the data folder `folder` (which must exist) for this process, until
// the lock is dropped or the process ends: one game plays a folder at a
// time, and nothing else writes to it meanwhile.
engine::FileLock LockDataFolder(const std::filesystem::path& folder);

}  // namespace app
