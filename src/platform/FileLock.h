#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive lock on a file, held by this process until the lock is
// dropped or the process ends, however it ends: the kernel lets go of it
// with the last descriptor (flock(2)), so a crash leaves no stale lock.
// The lock belongs to its open file: a second Take of the same file, in this
// process or another, finds it held while the first lives.
class FileLock {
 public:
  enum class Outcome {
    Held,         // this lock holds the file
    Taken,        // someone else holds it
    Unavailable,  // the file cannot be made or locked; see problem()
  };

  // Tries once to lock `file`, made if missing (an empty regular file);
  // never waits.
  static FileLock Take(const std::filesystem::path& file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  Outcome outcome() const { return outcome_; }
  bool held() const { return outcome_ == Outcome::Held; }
  // Why the lock is Unavailable, naming the file; empty otherwise.
  const std::string& problem() const { return problem_; }

 private:
  FileLock() = default;
  void Release();

  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
  std::string problem_;
};

}  // namespace engine
