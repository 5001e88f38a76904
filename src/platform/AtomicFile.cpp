#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileMessages.h"
#include "platform/RegularFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A single write may take only part of the data: if 4 of 10 bytes are taken, the next call offers
// the remaining 6. Empty data succeeds without a call. On false, errno still holds the cause for
// the caller's message.
bool WriteAll(int fd, std::string_view data) {
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      // A signal came before any byte was taken, so the same call is repeated.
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
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path AtomicFile::TemporaryFor(const fs::path& target) {
  fs::path temporary = target;
  // Appended rather than swapped for the extension, so "a.json" gives "a.json.tmp". It stays in
  // the target's folder because rename cannot cross file systems.
  temporary += ".tmp";
  return temporary;
}

std::optional<std::string> AtomicFile::Write(const fs::path& target, std::string_view data,
                                             Durability durability) {
  // The messages name the target: the temporary file is this class's
  // business, not the reader's, and the reason is the same for both.
  const fs::path temporary = TemporaryFor(target);
  std::string problem;
  // Not followed through a link: the temporary file is ours alone, and a
  // link there would have the write land wherever it points.
  const int fd =
      RegularFile::Open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, problem, "write");
  if (fd < 0) {
    // Said of the target: its temporary file is no concern of the reader's.
    const std::string named = QuotedPath(temporary);
    if (const auto at = problem.find(named); at != std::string::npos)
      problem.replace(at, named.size(), QuotedPath(target));
    return problem;
  }
  if (!WriteAll(fd, data)) {
    problem = "cannot write " + QuotedPath(target) + ": " + LastSystemError();
  } else if (durability == Durability::Flushed && ::fsync(fd) != 0) {
    problem = "cannot flush " + QuotedPath(target) + " to the disk: " + LastSystemError();
  }
  if (::close(fd) != 0 && problem.empty())
    problem = "cannot write " + QuotedPath(target) + ": " + LastSystemError();
  if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    problem = "cannot replace " + QuotedPath(target) + ": " + LastSystemError();
  if (!problem.empty()) {
    // Only the file this write made: what stood in the way before stays,
    // for the player to see.
    ::unlink(temporary.c_str());
    return problem;
  }
  if (durability == Durability::Flushed) SyncFolder(target);
  return std::nullopt;
}

std::optional<std::string> AtomicFile::Read(const fs::path& file, std::string& data,
                                            std::uintmax_t maxBytes) {
  data.clear();
  std::string problem;
  const int fd = RegularFile::Open(file, O_RDONLY, problem);
  if (fd < 0) return problem;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    problem = "cannot check " + QuotedPath(file) + ": " + LastSystemError();
  } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    problem = QuotedPath(file) + " holds " + std::to_string(status.st_size) +
              " bytes, more than the " + std::to_string(maxBytes) + " it may";
  }
  // Bounded even if the file grows while it is read.
  char chunk[64 * 1024];
  while (problem.empty()) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      problem = "cannot read " + QuotedPath(file) + ": " + LastSystemError();
    } else if (n == 0) {
      break;
    } else {
      data.append(chunk, static_cast<std::size_t>(n));
      if (data.size() > maxBytes)
        problem =
            QuotedPath(file) + " holds more than the " + std::to_string(maxBytes) + " bytes it may";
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
    return "cannot rename " + QuotedPath(from) + " to " + QuotedPath(to) + ": " + LastSystemError();
  // This makes the new name lasting; the file's contents are not flushed here.
  if (durability == Durability::Flushed) SyncFolder(to);
  return std::nullopt;
}

}  // namespace engine
