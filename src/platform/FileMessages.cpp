#include "platform/FileMessages.h"

#include <cerrno>
#include <cstring>

namespace engine {

std::string QuotedPath(const std::filesystem::path& path) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + s + "'".
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

std::string LastSystemError() {
  return std::strerror(errno);
}

}  // namespace engine
