/*
 * Checks the writer that takes keyed jobs from a caller, runs them in turn on its own thread or
 * inline, and hands their completions back on the caller's thread. A gate parks the writer inside
 * a job, so the queue behind it can be filled and counted without racing the thread. With the
 * thread, what the jobs wrote is compared after a drain, a poll or the writer's end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/BackgroundWriter.h"

namespace {

using engine::BackgroundWriter;

// A job that holds the writer until the test lets it go, as a slow disk does.
class Gate {
 public:
  BackgroundWriter::Job Hold() {
    return [this] {
      entered_.set_value();
      open_.get_future().wait();
    };
  }
  void WaitUntilHeld() { entered_.get_future().wait(); }
  void Open() { open_.set_value(); }

 private:
  std::promise<void> entered_;
  std::promise<void> open_;
};

TEST(BackgroundWriter, JobsRunInOrderOffTheCallerAndANewerJobOfAKeyReplacesOneWaiting) {
  BackgroundWriter writer(BackgroundWriter::Mode::Thread);
  Gate gate;
  std::vector<std::string> ran;  // written by the writer's thread only
  std::vector<std::string> told;
  std::atomic<bool> offCaller{false};
  const auto caller = std::this_thread::get_id();
  const auto job = [&](std::string name) -> BackgroundWriter::Job {
    return [&, name] {
      ran.push_back(name);
      if (std::this_thread::get_id() != caller) offCaller = true;
    };
  };
  const auto tell = [&](std::string name) -> BackgroundWriter::Completion {
    return [&, name] {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      told.push_back(name);
    };
  };
  writer.Submit("save", gate.Hold());
  // Without this wait the held job could still be queued under "save", and the next job of that
  // key would replace it.
  gate.WaitUntilHeld();
  // The held job has started: what comes now waits behind it.
  writer.Submit("save", job("save 1"), tell("save 1"));
  writer.Submit("", job("backup"), tell("backup"));
  writer.Submit("prefs", job("prefs 1"), tell("prefs 1"));
  writer.Submit("save", job("save 2"), tell("save 2"));
  writer.Submit("", job("backup 2"));
  writer.Submit("prefs", job("prefs 2"), tell("prefs 2"));
  EXPECT_EQ(writer.waiting(), 5u) << "the held job and four waiting: save 1 gave way to save 2";
  EXPECT_TRUE(told.empty());
  gate.Open();
  writer.Drain();
  // A replacement joins the end of the queue, not the place of the job it replaces: save 2 comes
  // after backup though save 1 was handed in before it.
  EXPECT_EQ(ran, (std::vector<std::string>{"backup", "save 2", "backup 2", "prefs 2"}));
  EXPECT_EQ(told, (std::vector<std::string>{"backup", "save 2", "prefs 2"}))
      << "completions in the jobs' order, on the caller's thread, none for a replaced job";
  EXPECT_TRUE(offCaller);
  EXPECT_EQ(writer.waiting(), 0u);
  writer.Deliver();
  EXPECT_EQ(told.size(), 3u) << "each completion is told once";
}

TEST(BackgroundWriter, CompletionsComeWithTheNextDeliveryAndAnEndRunsWhatWaits) {
  std::atomic<int> written{0};
  bool told = false;
  {
    BackgroundWriter writer(BackgroundWriter::Mode::Thread);
    writer.Submit(
        "a", [&] { ++written; }, [&] { told = true; });
    while (written == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    while (writer.waiting() != 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    // The count falling to 0 shows that the job is over, yet its completion has not run: waiting()
    // leaves out completions not yet delivered.
    EXPECT_FALSE(told) << "nothing runs on the caller's thread until it asks";
    writer.Deliver();
    EXPECT_TRUE(told);

    Gate gate;
    writer.Submit("", gate.Hold());
    gate.WaitUntilHeld();
    // These three and the one job above make the 4 checked after the block.
    for (int i = 0; i < 3; ++i) writer.Submit("", [&] { ++written; });
    gate.Open();
  }
  EXPECT_EQ(written, 4) << "the writer's end waits for every job handed in";
}

TEST(BackgroundWriter, InlineEveryJobAndItsCompletionRunAtOnce) {
  BackgroundWriter writer(BackgroundWriter::Mode::Inline);
  std::vector<std::string> order;
  writer.Submit(
      "save", [&] { order.push_back("write 1"); }, [&] { order.push_back("told 1"); });
  // Same key as before, but nothing waits inline, so nothing is replaced and both writes run.
  writer.Submit("save", [&] { order.push_back("write 2"); });
  EXPECT_EQ(order, (std::vector<std::string>{"write 1", "told 1", "write 2"}));
  EXPECT_EQ(writer.waiting(), 0u);
}

}  // namespace
