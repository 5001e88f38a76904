#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Runs the writes of the data folder's files one after another on a thread
// of its own, so that a frame never waits for the disk: a flushed write
// takes milliseconds, and a save comes every few seconds. Jobs run in the
// order they were handed in. A job handed in under a key drops a job of the
// same key that waits and has not started, and takes its place at the end:
// a newer text of a file makes an older one not yet written pointless.
//
// Inline, every job runs at once on the caller's thread, its completion
// included: for files held in memory, where a write costs nothing and a
// second thread would only make a run depend on timing.
//
// Hand in, drain and deliver on one thread (the main loop); the jobs run on
// the writer's.
class BackgroundWriter {
 public:
  enum class Mode { Thread, Inline };
  // The write; it runs on the writer's thread and touches nothing that the
  // main loop changes.
  using Job = std::function<void()>;
  // Runs on the main loop after its job, at the next Deliver or Drain.
  using Completion = std::function<void()>;

  explicit BackgroundWriter(Mode mode);
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  // Runs what waits, then ends the thread; completions not yet delivered are
  // dropped, as their owners may be gone.
  ~BackgroundWriter();

  Mode mode() const { return mode_; }
  // Queues `job` after every job handed in before; an empty `key` is never
  // replaced. `then`, if any, runs on the main loop once the job has run,
  // and not at all if the job is replaced.
  void Submit(const std::string& key, Job job, Completion then = {});
  // Waits until every job handed in has run, then delivers the completions.
  void Drain();
  // Runs the completions of the jobs that have run since the last call, in
  // their order; cheap when there are none.
  void Deliver();
  // Jobs handed in and not yet run; for tests and reports.
  std::size_t waiting() const;

 private:
  struct Entry {
    std::string key;
    Job job;
    Completion then;
  };

  void Run();

  const Mode mode_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job arrived, or the writer is to stop
  std::condition_variable idle_;  // the queue ran empty
  std::deque<Entry> queue_;
  std::vector<Completion> done_;
  bool running_ = false;  // a job is being written
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above is set up
};

}  // namespace engine
