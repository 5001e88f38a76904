#include "platform/RoutineScheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Sums of frame times drift by an ulp or two from the intended moment; a
// routine waiting 0.2 s at 0.1 s frames must wake on the second frame.
constexpr double kWakeTolerance = 1e-7;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

void RoutineScheduler::Start(Component& owner, Routine routine, double gameTime, long frame) {
  Entry entry{routine.Release(), &owner, 0, frame, false};
  if (!entry.handle) return;
  entries_.push_back(entry);
  const std::size_t index = entries_.size() - 1;
  // Resume through the vector entry: the routine may itself start others.
  Entry copy = entries_[index];
  const bool alive = Resume(copy, gameTime, frame);
  Entry& stored = entries_[index];
  stored.wakeTime = copy.wakeTime;
  stored.suspendedFrame = copy.suspendedFrame;
  stored.stopped = stored.stopped || !alive;
  if (stored.stopped && stored.handle) {
    stored.handle.destroy();
    stored.handle = {};
  }
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner != &owner || entry.stopped) continue;
    entry.stopped = true;
    // A routine cannot destroy its own frame while it runs; Resume does it after.
    if (entry.handle && entry.handle != running_) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeDue(double gameTime, long frame) {
  ++resumeDepth_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stopped || !IsDue(entries_[i], gameTime, frame)) continue;
    Entry copy = entries_[i];
    const bool alive = Resume(copy, gameTime, frame);
    Entry& stored = entries_[i];
    stored.wakeTime = copy.wakeTime;
    stored.suspendedFrame = copy.suspendedFrame;
    if (!alive || stored.stopped) {
      stored.stopped = true;
      if (stored.handle) {
        stored.handle.destroy();
        stored.handle = {};
      }
    }
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) Compact();
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::Resume(Entry& entry, double gameTime, long frame) {
  Routine::Handle previous = running_;
  running_ = entry.handle;
  ++resumeDepth_;
  entry.handle.resume();
  --resumeDepth_;
  running_ = previous;

  auto& promise = entry.handle.promise();
  if (promise.failure) std::rethrow_exception(promise.failure);
  if (entry.handle.done()) return false;
  entry.suspendedFrame = frame;
  entry.wakeTime = gameTime + promise.wait.seconds;
  return true;
}

bool RoutineScheduler::IsDue(const Entry& entry, double gameTime, long frame) const {
  if (frame <= entry.suspendedFrame) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
      return gameTime + kWakeTolerance >= entry.wakeTime;
    case RoutineWait::Kind::Condition:
      return !wait.condition || wait.condition();
    case RoutineWait::Kind::Frame:
    case RoutineWait::Kind::None:
      return true;
  }
  return true;
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
}

}  // namespace engine
