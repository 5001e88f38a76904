/*
 * Owns started coroutines and resumes them from ResumeDue according to the wait each left in its
 * promise. Resumed code may start or stop routines, so entries are reached by index and ended ones
 * stay in the list until no resume is under way, when Compact drops them.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Sums of frame times drift by an ulp or two from the intended moment; a
// routine waiting 0.2 s at 0.1 s frames must wake on the second frame.
constexpr double kWakeTolerance = 1e-7;

std::string WhatFailed(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace

RoutineScheduler::RoutineScheduler(Log& log) : log_(log) {}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

void RoutineScheduler::Start(Component& owner, Routine routine, double gameTime, long frame) {
  const Routine::Handle handle = routine.Release();
  if (!handle) return;
  // Listed before its first run, so that a StopOwnedBy made during that run finds it.
  entries_.push_back({handle, &owner, owner.TypeName(), 0, frame, false, false});
  // Runs the routine up to its first wait before Start returns.
  Advance(entries_.size() - 1, gameTime, frame);
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner != &owner || entry.stopped) continue;
    entry.stopped = true;
    // Advance destroys a running routine once it suspends.
    if (!entry.running) End(entry);
  }
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeDue(double gameTime, long frame) {
  // Held over the whole loop, conditions included, so that a nested Start or StopOwnedBy does not
  // compact the list and shift the indices in use.
  ++resumeDepth_;
  // The size is read anew on each pass. A routine started meanwhile is reached too, but it
  // suspended in this frame, so IsDue turns it down.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stopped || !IsDue(i, gameTime, frame)) continue;
    Advance(i, gameTime, frame);
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) Compact();
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Advance(std::size_t index, double gameTime, long frame) {
  const Routine::Handle handle = entries_[index].handle;
  entries_[index].running = true;
  ++resumeDepth_;
  handle.resume();
  --resumeDepth_;
  // Looked up only after the resume, which may have added entries and moved them in memory.
  Entry& entry = entries_[index];
  entry.running = false;

  Routine::promise_type& promise = handle.promise();
  // Tested before done(), which is also true after an exception; the other order would lose the
  // report.
  if (promise.failure) {
    Fail(entry, promise.failure);
  } else if (handle.done() || entry.stopped) {
    End(entry);
  } else {
    entry.suspendedFrame = frame;
    // Counted from the time of this resume: a wait of 0.2 s begun at 1.0 is due at 1.2.
    entry.wakeTime = gameTime + promise.wait.seconds;
  }
}

bool RoutineScheduler::IsDue(std::size_t index, double gameTime, long frame) {
  const Entry& entry = entries_[index];
  // Even a wait of zero seconds or a condition already true lasts until a later frame.
  if (frame <= entry.suspendedFrame) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
      return gameTime + kWakeTolerance >= entry.wakeTime;
    case RoutineWait::Kind::Condition:
      // An empty condition counts as met, since calling an empty std::function throws.
      return !wait.condition || ConditionHolds(index);
    case RoutineWait::Kind::Frame:
    case RoutineWait::Kind::None:
      return true;
  }
  return true;
}

bool RoutineScheduler::ConditionHolds(std::size_t index) {
  // The condition lives in the routine's frame, which must outlive the call
  // even if the condition stops the routine.
  entries_[index].running = true;
  bool holds = false;
  std::exception_ptr failure;
  try {
    holds = entries_[index].handle.promise().wait.condition();
  } catch (...) {
    failure = std::current_exception();
  }
  Entry& entry = entries_[index];
  entry.running = false;
  if (failure) {
    Fail(entry, failure);
  } else if (entry.stopped) {
    End(entry);
  }
  // False after a failure or a stop, as End has then destroyed the coroutine and it must not be
  // resumed.
  return holds && !entry.stopped;
}

void RoutineScheduler::Fail(Entry& entry, std::exception_ptr failure) {
  // This refers into the coroutine's promise, so the message has to be complete before End
  // destroys it.
  const std::string& name = entry.handle.promise().name;
  std::string message = name.empty() ? "a routine" : "routine '" + name + "'";
  message += " of ";
  message += entry.ownerType;
  // A stopped routine's owner may be gone already.
  if (!entry.stopped) message += " on '" + entry.owner->gameObject().name() + "'";
  message += " failed and was ended: " + WhatFailed(failure);
  log_.Error(message);
  End(entry);
}

void RoutineScheduler::End(Entry& entry) {
  entry.stopped = true;
  if (entry.handle) entry.handle.destroy();
  // Cleared so that the destructor does not destroy it again and Compact may drop the entry.
  entry.handle = {};
}

void RoutineScheduler::Compact() {
  // A routine stopped while running still has its handle and stays until Advance or ConditionHolds
  // ends it.
  std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
}

}  // namespace engine
