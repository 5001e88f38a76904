#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/BackgroundWriter.h"
#include "platform/DiskFiles.h"
#include "platform/FileStore.h"
#include "platform/Log.h"

namespace engine {

// Small settings and markers of string and integer values, kept in one JSON
// object file. Every change reaches the disk at once and atomically (a
// temporary file beside the target, flushed, then renamed over it), so a crash
// leaves either the old file or the new one, never half of either.
// Not thread-safe; one store per file.
class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  // A larger file is taken as damaged without being read.
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  // Opens the store kept in `file`; the file and its folder are created on the
  // first change. A missing file is an empty store. A damaged file (not a JSON
  // object of strings and int-range integers, or over kMaxFileBytes) is
  // reported through `log` with its path and what is wrong, renamed aside to
  // "<file>.corrupt" (or ".corrupt.1", ".corrupt.2", ... when that is taken)
  // and the store starts empty. A file that cannot be opened or read, that is
  // not a regular file, or that cannot be moved aside, is reported and left
  // alone: the store starts empty and keeps its changes in memory only, so
  // the file is not lost. `log` and `files`, where the file is read and
  // written, must outlive the store. With a `writer`, which must be drained
  // before the store goes, the writes go through it and a failure is
  // reported when its completion is delivered.
  PreferenceStore(std::filesystem::path file, Log& log, FileStore& files = DiskFiles::Flushed(),
                  BackgroundWriter* writer = nullptr);

  bool HasKey(const std::string& key) const;
  // `fallback` when the key is absent or holds an integer.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  // `fallback` when the key is absent or holds a string.
  int GetInt(const std::string& key, int fallback = 0) const;

  // Each change is written at once; a failed write is reported through the
  // log with the path and the reason (once while the writes keep failing for
  // it), the previous file stays intact and the new value stays in memory;
  // the next change tries again. A key or string that is not valid UTF-8 cannot
  // be kept in the file: it is reported and the store is left unchanged.
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  // Deleting an absent key does nothing.
  void DeleteKey(const std::string& key);

  // Every key with its value, sorted by key.
  const std::map<std::string, Value>& Entries() const { return entries_; }
  const std::filesystem::path& file() const { return file_; }
  // Why the last write of the file failed, or why the file is kept off the
  // disk this session, with its path; nothing once a write succeeds.
  const std::optional<std::string>& writeProblem() const { return writeProblem_; }

 private:
  void Load();
  void MoveAside(const std::string& problem);
  // Reports `problem` and keeps this session off the disk.
  void LeaveAlone(const std::string& problem);
  void Set(const std::string& key, Value value, std::string encodedValue);
  void Save();
  // Keeps and reports what became of a write.
  void Written(const std::optional<std::string>& problem);
  // Puts `text` in place of the file, making its folder when that is what
  // the write lacked; what went wrong, or nothing. Touches no member but
  // the constant ones, so it may run on the writer's thread.
  static std::optional<std::string> WriteFile(FileStore& files, const std::filesystem::path& file,
                                              const std::string& text);
  // The file's text: the entries as the JSON library's dump with an indent
  // of two writes them, and a line break.
  std::string Text() const;
  std::string Failure() const;

  std::filesystem::path file_;
  Log& log_;
  FileStore& files_;
  BackgroundWriter* writer_;
  std::map<std::string, Value> entries_;
  // Each entry's member of the file ("key": value) as the JSON library
  // encodes it, under the same keys as entries_: every change of an entry
  // re-encodes that entry here, so the file is joined from these lines
  // instead of being built and serialised whole on each write (the
  // offline moment changes every few seconds).
  std::map<std::string, std::string> lines_;
  // False once a file we could not read had to stay in place.
  bool persistent_ = true;
  std::optional<std::string> writeProblem_;
};

}  // namespace engine
