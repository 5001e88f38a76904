/*
 * Serves file operations from the real disk. Reads, writes and renames go to AtomicFile, the last
 * two with the durability this object was built with; the rest use the error-code forms of
 * std::filesystem, so that a failed disk operation comes back as a message or a plain answer
 * instead of a filesystem exception. In the calls that return an optional string, nullopt means
 * success.
 */
#include "platform/DiskFiles.h"

#include <system_error>

#include "platform/FileMessages.h"

namespace engine {

namespace fs = std::filesystem;

DiskFiles& DiskFiles::Flushed() {
  // Built on the first call and shared by every later caller.
  static DiskFiles files(Durability::Flushed);
  return files;
}

std::optional<std::string> DiskFiles::Write(const fs::path& target, std::string_view data) {
  return AtomicFile::Write(target, data, durability_);
}

std::optional<std::string> DiskFiles::Read(const fs::path& file, std::string& data,
                                           std::uintmax_t maxBytes) const {
  return AtomicFile::Read(file, data, maxBytes);
}

std::optional<std::string> DiskFiles::Rename(const fs::path& from, const fs::path& to) {
  return AtomicFile::Rename(from, to, durability_);
}

FileStore::Look DiskFiles::LookAt(const fs::path& path) const {
  Look look;
  std::error_code error;
  // Follows links, so a dangling link counts as not found here, while Exists, which looks at the
  // link itself, answers true for it.
  const fs::file_status status = fs::status(path, error);
  switch (status.type()) {
    case fs::file_type::not_found:
      return look;
    case fs::file_type::regular:
      look.kind = Kind::Regular;
      look.size = fs::file_size(path, error);
      // A failed file_size returns the largest possible number, which must not pass for a real
      // size.
      if (error) look.size = 0;
      return look;
    case fs::file_type::directory:
      look.kind = Kind::Folder;
      return look;
    default:
      look.kind = Kind::Other;
      if (error) look.problem = error.message();
      return look;
  }
}

bool DiskFiles::Exists(const fs::path& path) const {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> DiskFiles::FollowLinks(const fs::path& path, fs::path& followed) const {
  // As many as the kernel follows before it gives up (ELOOP).
  constexpr int kMostLinks = 40;
  followed = path;
  for (int links = 0;; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(followed, error)) || error) return std::nullopt;
    // Forty links are followed; a forty-first is refused.
    if (links == kMostLinks) return QuotedPath(path) + " is a loop of links";
    const fs::path next = fs::read_symlink(followed, error);
    if (error) return "cannot read the link " + QuotedPath(followed) + ": " + error.message();
    // A relative target counts from the folder that holds the link: "/a/b" pointing to "c" leads
    // to "/a/c".
    followed = next.is_absolute() ? next : followed.parent_path() / next;
  }
}

std::optional<std::string> DiskFiles::MakeFolders(const fs::path& folder) {
  std::error_code error;
  // A folder that is already there is no error, so repeating the call is harmless.
  fs::create_directories(folder, error);
  if (error) return "cannot create folder " + QuotedPath(folder) + ": " + error.message();
  return std::nullopt;
}

// Drops ListFiles' message: a folder that cannot be read gives whatever was found before the
// failure.
std::vector<fs::path> DiskFiles::FilesIn(const fs::path& folder) const {
  std::vector<fs::path> found;
  ListFiles(folder, found);
  return found;
}

std::optional<std::string> DiskFiles::ListFiles(const fs::path& folder,
                                                std::vector<fs::path>& found) const {
  found.clear();
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Everything but a folder: a FIFO or a dangling link where a file
    // should be is for the caller to find and refuse, not to pass over.
    std::error_code unseen;
    if (!it->is_directory(unseen)) found.push_back(it->path());
  }
  // A missing folder counts as an empty one. After any other error `found` keeps the entries read
  // so far.
  if (!error || error == std::errc::no_such_file_or_directory) return std::nullopt;
  return "cannot read folder " + QuotedPath(folder) + ": " + error.message();
}

void DiskFiles::Remove(const fs::path& file) {
  std::error_code error;
  // Removes a link itself, not its target; failures go unreported.
  fs::remove(file, error);
}

bool DiskFiles::SameFile(const fs::path& a, const fs::path& b) const {
  std::error_code error;
  // Compares what the paths resolve to, so two spellings or a link and its target match; false
  // when the comparison fails.
  return fs::equivalent(a, b, error);
}

}  // namespace engine
