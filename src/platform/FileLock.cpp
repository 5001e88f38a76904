#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/FileMessages.h"
#include "platform/RegularFile.h"

namespace engine {

FileLock FileLock::Take(const std::filesystem::path& file) {
  FileLock lock;
  // A lock asks for no right to write, so a folder the player made
  // read-only is still locked once its lock file is there.
  const int fd = RegularFile::Open(file, O_RDONLY | O_CREAT | O_NOFOLLOW, lock.problem_);
  if (fd < 0) return lock;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      lock.outcome_ = Outcome::Taken;
    } else {
      lock.problem_ = "cannot lock " + QuotedPath(file) + ": " + LastSystemError();
    }
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  lock.outcome_ = Outcome::Held;
  return lock;
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::Unavailable)),
      problem_(std::move(other.problem_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    outcome_ = std::exchange(other.outcome_, Outcome::Unavailable);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

void FileLock::Release() {
  // Closing the only descriptor lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
