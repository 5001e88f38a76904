/*
 * Supplies the quoted paths and system wording that file messages are built from, and turns a
 * finished message back into a phrase for a player. That last step has only the text to go on, not
 * an error code, so it relies on messages ending in a colon, a space and the words of strerror.
 */
#include "platform/FileMessages.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace engine {

std::string QuotedPath(const std::filesystem::path& path) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + s + "'".
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// Call it before anything else that may change errno.
std::string LastSystemError() {
  return std::strerror(errno);
}

std::string PlainReason(const std::string& problem) {
  struct Plain {
    int error;
    const char* words;
  };
  static constexpr Plain kPlain[] = {
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk quota is used up"},
      {EROFS, "the disk is read-only"},
      {EACCES, "the folder is read-only"},
      {EPERM, "the folder is read-only"},
      {EISDIR, "a folder is in the way of its file"},
      {ENOTDIR, "a file is in the way of its folder"},
      {ENOENT, "its folder is gone"},
      {ELOOP, "a link is in the way of its file"},
      {EIO, "the disk reports an error"},
      {EMFILE, "too many files are open"},
      {ENFILE, "too many files are open"},
  };
  if (problem.ends_with(" is not a regular file"))
    return "something other than a file is in the way";
  // The system's words come last, after the path; a path may hold any words.
  const std::size_t colon = problem.rfind(": ");
  // "cannot lock 'a: b': No space left on device" leaves "No space left on device"; without a
  // colon the whole message is kept.
  const std::string_view said = colon == std::string::npos
                                    ? std::string_view(problem)
                                    : std::string_view(problem).substr(colon + 2);
  // Both sides come from strerror, so no system wording is spelled out here.
  for (const Plain& plain : kPlain)
    if (said == std::strerror(plain.error)) return plain.words;
  // An error outside the table keeps the system's words, with a small first letter.
  std::string words(said);
  if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z')
    words[0] = static_cast<char>(words[0] - 'A' + 'a');
  return words;
}

}  // namespace engine
