#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileMessages.h"

namespace engine {

std::string RegularFile::NotRegular(const std::filesystem::path& file) {
  return QuotedPath(file) + " is not a regular file";
}

int RegularFile::Open(const std::filesystem::path& file, int flags, std::string& problem,
                      const char* verb, mode_t mode) {
  const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) {
    const int error = errno;
    // A FIFO opened for writing without a reader says "no such device";
    // what the player needs to hear is what stands there.
    struct stat status {};
    if (error == ENXIO && ::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
      problem = NotRegular(file);
    } else {
      errno = error;
      problem = std::string("cannot ") + verb + " " + QuotedPath(file) + ": " + LastSystemError();
    }
    return -1;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    problem = "cannot check " + QuotedPath(file) + ": " + LastSystemError();
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = NotRegular(file);
    ::close(fd);
    return -1;
  }
  // A regular file pays no heed to O_NONBLOCK; it is cleared all the same,
  // so that the descriptor behaves as any other.
  const int modes = ::fcntl(fd, F_GETFL);
  if (modes >= 0) (void)::fcntl(fd, F_SETFL, modes & ~O_NONBLOCK);
  return fd;
}

}  // namespace engine
