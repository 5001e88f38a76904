#pragma once

#include <cstddef>
#include <vector>

#include "platform/Routine.h"

namespace engine {

class Component;

// Keeps the running routines and resumes those whose wait is over. A wait
// begun in one frame is over at the earliest in the next one.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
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
    Component* owner;
    double wakeTime;
    long suspendedFrame;
    bool stopped;
  };

  // Resumes one routine; false when it has ended.
  bool Resume(Entry& entry, double gameTime, long frame);
  bool IsDue(const Entry& entry, double gameTime, long frame) const;
  void Compact();

  std::vector<Entry> entries_;
  Routine::Handle running_;
  int resumeDepth_ = 0;
};

}  // namespace engine
