#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The persistent data folder: $XDG_DATA_HOME/grovewarden, else
// ~/.local/share/grovewarden.
std::filesystem::path DefaultDataFolder();

// Makes sure `folder` exists; the reason when it cannot be made.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace app
