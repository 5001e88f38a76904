#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace engine {

// Opens files that must be regular files without being caught by one that
// is not: an open of a FIFO waits for the other end forever, and an open of
// a device may do anything at all. The file is opened without blocking and
// checked before anything is read or written.
class RegularFile {
 public:
  // A descriptor of `file` opened with `flags` (as open(2): O_RDONLY, or
  // O_WRONLY | O_CREAT | O_TRUNC with `mode`), blocking as usual from then
  // on and closed on exec; the caller closes it. -1 when it cannot be opened
  // or is no regular file, with `problem` saying so and naming the path;
  // `verb` begins the first kind of message ("cannot open 'x': ...").
  static int Open(const std::filesystem::path& file, int flags, std::string& problem,
                  const char* verb = "open", mode_t mode = 0644);
  // The message for a path that holds something other than a regular file.
  static std::string NotRegular(const std::filesystem::path& file);
};

}  // namespace engine
