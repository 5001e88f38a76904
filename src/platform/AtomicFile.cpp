#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

std::string LastError() {
  return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is only lasting once its folder is on the disk; a folder that
// refuses to be flushed still holds the new name, so that is not worth a
// failure.
void SyncFolder(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const int fd =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path AtomicFile::TemporaryFor(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

std::optional<std::string> AtomicFile::Write(const fs::path& target, std::string_view data,
                                             Durability durability) {
  const fs::path temporary = TemporaryFor(target);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + Quoted(temporary) + ": " + LastError();
  std::string problem;
  if (!WriteAll(fd, data)) {
    problem = "cannot write " + Quoted(temporary) + ": " + LastError();
  } else if (durability == Durability::Flushed && ::fsync(fd) != 0) {
    problem = "cannot flush " + Quoted(temporary) + " to the disk: " + LastError();
  }
  if (::close(fd) != 0 && problem.empty())
    problem = "cannot close " + Quoted(temporary) + ": " + LastError();
  if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    problem = "cannot rename " + Quoted(temporary) + " over " + Quoted(target) + ": " + LastError();
  if (!problem.empty()) {
    ::unlink(temporary.c_str());
    return problem;
  }
  if (durability == Durability::Flushed) SyncFolder(target);
  return std::nullopt;
}

std::optional<std::string> AtomicFile::Read(const fs::path& file, std::string& data,
                                            std::uintmax_t maxBytes) {
  data.clear();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open " + Quoted(file) + ": " + LastError();
  struct stat status {};
  std::string problem;
  if (::fstat(fd, &status) != 0) {
    problem = "cannot check " + Quoted(file) + ": " + LastError();
  } else if (!S_ISREG(status.st_mode)) {
    problem = Quoted(file) + " is not a regular file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    problem = Quoted(file) + " holds " + std::to_string(status.st_size) +
              " bytes, more than the " + std::to_string(maxBytes) + " it may";
  }
  // Bounded even if the file grows while it is read.
  char chunk[64 * 1024];
  while (problem.empty()) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = "cannot read " + Quoted(file) + ": " + LastError();
    } else if (n == 0) {
      break;
    } else {
      data.append(chunk, static_cast<std::size_t>(n));
      if (data.size() > maxBytes)
        problem = Quoted(file) + " holds more than the " + std::to_string(maxBytes) +
                  " bytes it may";
    }
  }
  ::close(fd);
  if (!problem.empty()) {
    data.clear();
    return problem;
  }
  return std::nullopt;
}

std::optional<std::string> AtomicFile::Rename(const fs::path& from, const fs::path& to,
                                              Durability durability) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return "cannot rename " + Quoted(from) + " to " + Quoted(to) + ": " + LastError();
  if (durability == Durability::Flushed) SyncFolder(to);
  return std::nullopt;
}

}  // namespace engine
