/*
 * Keeps a folder tree in two containers, file contents by path and a set of folder paths, both
 * keyed by the absolute, normalised text that Key produces. Operations start by asking Key where a
 * path belongs and pass those outside the root to the other store. A path is never both a file and
 * a folder, and files are only added under a folder already in the set, so MakeFolders has to come
 * before Write for a new folder. WriteOut copies the result to another store and leaves the
 * contents here unchanged.
 */
#include "platform/MemoryFiles.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/FileMessages.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
  return std::strerror(error);
}

std::string ParentKey(const std::string& key) {
  const std::size_t slash = key.rfind('/');
  return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

}  // namespace

// The root is made absolute before its key is taken, because Key compares absolute texts. Its key
// goes into folders_ at once, so files can be written directly under it without MakeFolders.
MemoryFiles::MemoryFiles(fs::path root, FileStore& outside)
    : root_(std::move(root)), outside_(outside) {
  std::error_code error;
  if (root_.is_relative()) root_ = fs::absolute(root_, error);
  rootKey_ = root_.lexically_normal().generic_string();
  while (rootKey_.size() > 1 && rootKey_.back() == '/') rootKey_.pop_back();
  folders_.insert(rootKey_);
}

// Works on the text alone, so "/r/a/../b" and "/r/b/" both become "/r/b", and the path need not
// exist.
std::optional<std::string> MemoryFiles::Key(const fs::path& path) const {
  std::error_code error;
  std::string key =
      (path.is_relative() ? fs::absolute(path, error) : path).lexically_normal().generic_string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  if (key == rootKey_) return key;
  // The character after the prefix must be a slash: with root "/r/a", "/r/a/x" is inside but
  // "/r/ab" is not. Root "/" already ends in its slash, so there the prefix is enough.
  if (key.size() > rootKey_.size() && key.starts_with(rootKey_) &&
      (key[rootKey_.size()] == '/' || rootKey_ == "/"))
    return key;
  return std::nullopt;
}

bool MemoryFiles::ParentIsFolder(const std::string& key) const {
  return IsFolder(ParentKey(key));
}

std::optional<std::string> MemoryFiles::Write(const fs::path& target, std::string_view data) {
  const std::optional<std::string> key = Key(target);
  if (!key) return outside_.Write(target, data);
  if (!ParentIsFolder(*key)) return "cannot write " + QuotedPath(target) + ": " + Reason(ENOENT);
  if (IsFolder(*key)) return "cannot replace " + QuotedPath(target) + ": " + Reason(EISDIR);
  files_[*key].assign(data);
  return std::nullopt;
}

std::optional<std::string> MemoryFiles::Read(const fs::path& file, std::string& data,
                                             std::uintmax_t maxBytes) const {
  const std::optional<std::string> key = Key(file);
  if (!key) return outside_.Read(file, data, maxBytes);
  // Cleared before the checks, so a failed read of a held path leaves data empty, not with its
  // former contents. A file of exactly maxBytes is still accepted.
  data.clear();
  if (IsFolder(*key)) return QuotedPath(file) + " is not a regular file";
  const auto found = files_.find(*key);
  if (found == files_.end()) return "cannot open " + QuotedPath(file) + ": " + Reason(ENOENT);
  if (found->second.size() > maxBytes)
    return QuotedPath(file) + " holds " + std::to_string(found->second.size()) +
           " bytes, more than the " + std::to_string(maxBytes) + " it may";
  data = found->second;
  return std::nullopt;
}

std::optional<std::string> MemoryFiles::Rename(const fs::path& from, const fs::path& to) {
  const std::optional<std::string> fromKey = Key(from);
  const std::optional<std::string> toKey = Key(to);
  if (!fromKey && !toKey) return outside_.Rename(from, to);
  const auto failed = [&](int error) {
    return "cannot rename " + QuotedPath(from) + " to " + QuotedPath(to) + ": " + Reason(error);
  };
  // A rename cannot take a file from one file system to another.
  if (!fromKey || !toKey) return failed(EXDEV);
  if (IsFolder(*fromKey)) {
    if (const int error = RenameFolder(*fromKey, *toKey)) return failed(error);
    return std::nullopt;
  }
  // From here the source is a file or missing. An existing file at the target is replaced, an
  // existing folder is refused.
  const auto found = files_.find(*fromKey);
  if (found == files_.end()) return failed(ENOENT);
  if (!ParentIsFolder(*toKey)) return failed(ENOENT);
  if (IsFolder(*toKey)) return failed(EISDIR);
  if (*fromKey == *toKey) return std::nullopt;
  std::string text = std::move(found->second);
  files_.erase(found);
  files_[*toKey] = std::move(text);
  return std::nullopt;
}

// All checks come before the first change, so a refused move leaves both containers as they were.
// The root cannot move, nor can a folder move into itself.
int MemoryFiles::RenameFolder(const std::string& from, const std::string& to) {
  const auto inside = [](const std::string& key, const std::string& folder) {
    return key.size() > folder.size() && key.starts_with(folder) && key[folder.size()] == '/';
  };
  if (from == to) return 0;
  if (from == rootKey_ || inside(to, from)) return EINVAL;
  if (!ParentIsFolder(to)) return ENOENT;
  if (files_.contains(to)) return ENOTDIR;
  if (IsFolder(to)) {
    // As on the disk: over an empty folder only.
    for (const auto& [name, text] : files_)
      if (inside(name, to)) return ENOTEMPTY;
    for (const std::string& folder : folders_)
      if (inside(folder, to)) return ENOTEMPTY;
  }
  // Swaps the leading part of a key: moving "/r/a" to "/r/b" turns "/r/a/x/1" into "/r/b/x/1".
  // Keys cannot be changed in place, so both containers are rebuilt.
  const auto moved = [&](const std::string& key) { return to + key.substr(from.size()); };
  std::map<std::string, std::string> files;
  for (auto& [name, text] : files_)
    files[inside(name, from) ? moved(name) : name] = std::move(text);
  files_ = std::move(files);
  std::set<std::string> folders;
  for (const std::string& folder : folders_)
    folders.insert(folder == from || inside(folder, from) ? moved(folder) : folder);
  folders_ = std::move(folders);
  return 0;
}

FileStore::Look MemoryFiles::LookAt(const fs::path& path) const {
  const std::optional<std::string> key = Key(path);
  if (!key) return outside_.LookAt(path);
  Look look;
  if (IsFolder(*key)) {
    look.kind = Kind::Folder;
  } else if (const auto found = files_.find(*key); found != files_.end()) {
    look.kind = Kind::Regular;
    look.size = found->second.size();
  }
  return look;
}

bool MemoryFiles::Exists(const fs::path& path) const {
  const std::optional<std::string> key = Key(path);
  if (!key) return outside_.Exists(path);
  return IsFolder(*key) || files_.contains(*key);
}

std::optional<std::string> MemoryFiles::FollowLinks(const fs::path& path,
                                                    fs::path& followed) const {
  if (!Key(path)) return outside_.FollowLinks(path, followed);
  // A folder held in memory has no links.
  followed = path;
  return std::nullopt;
}

// With root "/r", the path "/r/a/b" adds "/r/a" and then "/r/a/b". Existing folders are no error,
// and folders added before a step that meets a file stay.
std::optional<std::string> MemoryFiles::MakeFolders(const fs::path& folder) {
  const std::optional<std::string> key = Key(folder);
  if (!key) return outside_.MakeFolders(folder);
  // From the root down, each folder in turn.
  std::size_t at = rootKey_.size();
  while (true) {
    const std::size_t slash = key->find('/', at + 1);
    const std::string step = key->substr(0, slash);
    if (files_.contains(step))
      return "cannot create folder " + QuotedPath(folder) + ": " + Reason(ENOTDIR);
    folders_.insert(step);
    if (slash == std::string::npos) return std::nullopt;
    at = slash;
  }
}

// Lists direct children only, not files in subfolders, in key order and as absolute paths whatever
// form the folder was given in.
std::vector<fs::path> MemoryFiles::FilesIn(const fs::path& folder) const {
  const std::optional<std::string> key = Key(folder);
  if (!key) return outside_.FilesIn(folder);
  std::vector<fs::path> found;
  for (const auto& [name, text] : files_)
    if (ParentKey(name) == *key) found.emplace_back(name);
  return found;
}

std::optional<std::string> MemoryFiles::ListFiles(const fs::path& folder,
                                                  std::vector<fs::path>& found) const {
  const std::optional<std::string> key = Key(folder);
  if (!key) return outside_.ListFiles(folder, found);
  // Filled before the check, so found never keeps old entries. A folder that does not exist gives
  // an empty list and no error; only a file in its place is reported.
  found = FilesIn(folder);
  if (files_.contains(*key))
    return "cannot read folder " + QuotedPath(folder) + ": " + Reason(ENOTDIR);
  return std::nullopt;
}

// Erases files only: a folder's key is not in files_, so removing a folder or a missing file does
// nothing.
void MemoryFiles::Remove(const fs::path& file) {
  const std::optional<std::string> key = Key(file);
  if (!key) return outside_.Remove(file);
  files_.erase(*key);
}

// Two spellings of one path match, but only if something exists there; a held path never matches
// an outside one.
bool MemoryFiles::SameFile(const fs::path& a, const fs::path& b) const {
  const std::optional<std::string> keyA = Key(a);
  const std::optional<std::string> keyB = Key(b);
  if (!keyA && !keyB) return outside_.SameFile(a, b);
  return keyA && keyB && *keyA == *keyB && Exists(a);
}

// Folders go first so that each file has a place, and empty ones are written too. It stops at the
// first problem, leaving what was already written.
std::optional<std::string> MemoryFiles::WriteOut(FileStore& disk) const {
  for (const std::string& folder : folders_)
    if (auto problem = disk.MakeFolders(folder)) return problem;
  for (const auto& [name, text] : files_)
    if (auto problem = disk.Write(name, text)) return problem;
  return std::nullopt;
}

}  // namespace engine
