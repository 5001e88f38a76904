/*
 * Hands jobs from the calling thread to one worker through a queue, and their completions back
 * through a second list, both guarded by one mutex. Submit queues a job and wakes the worker, Run
 * takes entries from the front, and Deliver or Drain runs the completions on the caller's thread.
 * Inline, Submit does all of it itself.
 */
#include "platform/BackgroundWriter.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

#ifdef GROVEWARDEN_NO_THREADS
// A build without threads (the browser's) writes every file at once.
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

}  // namespace

BackgroundWriter::BackgroundWriter(Mode mode) : mode_(kThreads ? mode : Mode::Inline) {
  if (mode_ == Mode::Thread) thread_ = std::thread([this] { Run(); });
}

BackgroundWriter::~BackgroundWriter() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundWriter::Submit(const std::string& key, Job job, Completion then) {
  if (mode_ == Mode::Inline) {
    job();
    if (then) then();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (!key.empty())
      std::erase_if(queue_, [&key](const Entry& waiting) { return waiting.key == key; });
    queue_.push_back({key, std::move(job), std::move(then)});
  }
  wake_.notify_one();
}

void BackgroundWriter::Drain() {
  if (mode_ == Mode::Thread) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: Run takes an entry out before its job runs, so running_ covers
    // that last one.
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
  }
  Deliver();
}

void BackgroundWriter::Deliver() {
  if (mode_ == Mode::Inline) return;
  std::vector<Completion> done;
  {
    std::lock_guard lock(mutex_);
    if (done_.empty()) return;
    // Swapped out so that completions run without the lock; one that calls Submit would otherwise
    // deadlock on it.
    done.swap(done_);
  }
  for (Completion& then : done) then();
}

std::size_t BackgroundWriter::waiting() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + (running_ ? 1 : 0);
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to write
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    // Released while the job runs, so that Submit need not wait for the disk.
    lock.unlock();
    entry.job();
    entry.job = nullptr;  // what it held goes here, off the main loop
    lock.lock();
    running_ = false;
    if (entry.then) done_.push_back(std::move(entry.then));
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
