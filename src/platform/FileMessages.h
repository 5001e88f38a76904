#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The pieces every message about a file is made of.

// The path in single quotes: 'save.sav'.
std::string QuotedPath(const std::filesystem::path& path);
// What the last failed system call said (errno), in words.
std::string LastSystemError();

}  // namespace engine
