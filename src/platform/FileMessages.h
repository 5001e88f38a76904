#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The pieces every message about a file is made of.

// The path in single quotes: 'save.sav'.
std::string QuotedPath(const std::filesystem::path& path);
// What the last failed system call said (errno), in words.
std::string LastSystemError();
// Why a file operation failed, in words for someone who is no programmer
// ("the disk is full", "the folder is read-only"), from one of the messages
// the file operations return: those end with the system's own words, or say
// that what stands at the path is not a regular file.
std::string PlainReason(const std::string& problem);

}  // namespace engine
