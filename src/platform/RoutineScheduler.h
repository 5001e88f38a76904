#pragma once

#include <cstddef>
#include <exception>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace engine {

class Component;
class Log;

// Keeps the running routines and resumes those whose wait is over. A wait
// begun in one frame is over at the earliest in the next one. A routine that
// throws (or whose WaitUntil condition throws) is ended and reported as an
// error through the log, naming the routine and its owner; the others go on.
class RoutineScheduler {
 public:
  // `log` must outlive the scheduler.
  explicit RoutineScheduler(Log& log);
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs `routine` up to its first wait and keeps it if it did not end.
  void Start(Component& owner, Routine routine, double gameTime, long frame);
  // Ends every routine of `owner`, also from inside one of them.
  void StopOwnedBy(const Component& owner);
  // Resumes each routine whose wait is over at `gameTime` in `frame`.
  void ResumeDue(double gameTime, long frame);

  std::size_t RunningCount() const;

 private:
  struct Entry {
    Routine::Handle handle;
    Component* owner;  // dangles once `stopped` is set by the owner's removal
    std::string_view ownerType;
    double wakeTime;
    long suspendedFrame;
    bool stopped;
    // Inside resume(), perhaps further up the stack than the innermost
    // routine: its frame cannot be destroyed until it suspends.
    bool running;
  };

  // Runs the routine of entries_[index] up to its next wait, or ends it
  // when it finished, failed or was stopped meanwhile. Goes through the
  // index because the routine may start others, which moves the entries.
  void Advance(std::size_t index, double gameTime, long frame);
  bool IsDue(std::size_t index, double gameTime, long frame);
  // Tests the WaitUntil condition of entries_[index]; a throw fails the routine.
  bool ConditionHolds(std::size_t index);
  void Fail(Entry& entry, std::exception_ptr failure);
  void End(Entry& entry);
  void Compact();

  Log& log_;
  std::vector<Entry> entries_;
  int resumeDepth_ = 0;
};

}  // namespace engine
