/*
 * Checks the order in which coroutines owned by a component run, stop and fail. The routines of
 * Script append to `steps`, so one comparison shows which parts ran and in what order. A test
 * starts them with StartRoutine, which runs a routine up to its first wait before it returns, then
 * lets frames pass and reads the steps, the number of running routines and the logged errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "support/TestEngine.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitUntil;

// Writes down each step its routines take, as "routine:step".
struct Script : engine::ComponentOf<Script> {
  static constexpr std::string_view kTypeName = "Script";
  std::vector<std::string> steps;

  Routine Child() {
    steps.push_back("child:0");
    co_await NextFrame{};
    steps.push_back("child:1");
  }
  Routine Parent() {
    steps.push_back("parent:0");
    StartRoutine(Child());
    steps.push_back("parent:1");
    co_await NextFrame{};
    steps.push_back("parent:2");
  }
  // Started from inside Parent2, it ends both while Parent2 is still running.
  Routine StopEverything() {
    steps.push_back("stopper:0");
    StopAllRoutines();
    co_await NextFrame{};
    steps.push_back("stopper:1");
  }
  Routine Parent2() {
    steps.push_back("parent:0");
    StartRoutine(StopEverything());
    steps.push_back("parent:1");
    co_await NextFrame{};
    steps.push_back("parent:2");
  }
  Routine StopSelf() {
    steps.push_back("self:0");
    co_await NextFrame{};
    // Returns to the running body, which goes on to its next co_await and ends there: "self:1" is
    // written, "self:2" is not.
    StopAllRoutines();
    steps.push_back("self:1");
    co_await NextFrame{};
    steps.push_back("self:2");
  }
  Routine Ticker() {
    // Has no end of its own, so its growing count shows that the scheduler still resumes it each
    // frame.
    for (int i = 0;; ++i) {
      steps.push_back("ticker:" + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine Throw(int framesFirst) {
    // With 0 the loop is skipped and the exception leaves the first run, before the routine has
    // ever waited.
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame{};
    steps.push_back("thrower");
    throw std::runtime_error("the stage list is empty");
  }
  Routine WaitOnABrokenCondition() {
    co_await WaitUntil{[]() -> bool { throw std::logic_error("no such flag"); }};
    steps.push_back("never");
  }
};

std::vector<std::string> ErrorsOf(engine::Engine& e) {
  std::vector<std::string> errors;
  for (const auto& entry : e.log().Entries())
    if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
  return errors;
}

class RoutineSchedulerTest : public ::testing::Test {
 protected:
  testing_support::TestEngine test;
  // Must come after `test`, since members are initialized in the order of their declaration and
  // this one uses the scene.
  Script& script = test.scene().CreateObject("director").AddComponent<Script>();
  engine::RoutineScheduler& routines() { return test.engine().routines(); }
};

TEST_F(RoutineSchedulerTest, ARoutineStartedByAnotherRunsAtOnceAndBothGoOn) {
  test.engine().Frame(0.1f);
  script.StartRoutine(script.Parent());
  EXPECT_EQ(script.steps, (std::vector<std::string>{"parent:0", "child:0", "parent:1"}));
  EXPECT_EQ(routines().RunningCount(), 2u);
  test.Frames(2, 0.1f);
  // The parent resumes before the child, although the child was the first to reach its wait: the
  // order is that of starting.
  EXPECT_EQ(script.steps,
            (std::vector<std::string>{"parent:0", "child:0", "parent:1", "parent:2", "child:1"}));
  EXPECT_EQ(routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, ARoutineStartedByAnotherMayStopBothWhileTheFirstIsStillRunning) {
  test.engine().Frame(0.1f);
  script.StartRoutine(script.Parent2());
  // The first goes on to its wait, where it ends; neither resumes afterwards.
  EXPECT_EQ(script.steps, (std::vector<std::string>{"parent:0", "stopper:0", "parent:1"}));
  EXPECT_EQ(routines().RunningCount(), 0u);
  test.Frames(3, 0.1f);
  EXPECT_EQ(script.steps.size(), 3u);
}

TEST_F(RoutineSchedulerTest, ARoutineThatStopsItselfEndsAtItsNextWaitAndLeavesTheOthers) {
  test.engine().Frame(0.1f);
  script.StartRoutine(script.StopSelf());
  // The first frame resumes it to "self:1" and its end; the other two show that nothing resumes it
  // again.
  test.Frames(3, 0.1f);
  EXPECT_EQ(script.steps, (std::vector<std::string>{"self:0", "self:1"}));
  EXPECT_EQ(routines().RunningCount(), 0u);

  // Stopping is by owner: a second component's routine is not touched.
  auto& other = test.scene().CreateObject("other").AddComponent<Script>();
  other.StartRoutine(other.Ticker());
  script.StartRoutine(script.StopSelf());
  // "ticker:0" was written at the start and each frame adds one step, while the other component's
  // stop falls in the first of them.
  test.Frames(2, 0.1f);
  EXPECT_EQ(other.steps, (std::vector<std::string>{"ticker:0", "ticker:1", "ticker:2"}));
  EXPECT_EQ(routines().RunningCount(), 1u);
}

TEST(RoutineScheduler, AThrowingRoutineIsReportedAndEndedWhileTheOthersGoOn) {
  struct Case {
    const char* name;
    int framesBeforeThrow;  // 0: in its first run, inside StartRoutine
    const char* routineName;
    const char* named;  // how the report names the routine
  };
  const Case cases[] = {
      {"at once", 0, "", "a routine of Script on 'director'"},
      {"later", 2, "", "a routine of Script on 'director'"},
      {"named", 1, "LoadStage", "routine 'LoadStage' of Script on 'director'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine test;
    auto& script = test.scene().CreateObject("director").AddComponent<Script>();
    test.engine().Frame(0.1f);
    script.StartRoutine(script.Ticker());
    Routine thrower = script.Throw(c.framesBeforeThrow);
    // An empty name leaves the routine unnamed, which gives the report its "a routine of" form.
    if (*c.routineName != '\0') thrower = std::move(thrower).Named(c.routineName);
    script.StartRoutine(std::move(thrower));
    // Enough frames for the latest throw, in the second one, and for two more after it. The ticker
    // writes 0 at its start and one number a frame, so it reaches "ticker:4" only if the failure
    // cost it no frame.
    test.Frames(4, 0.1f);

    const std::vector<std::string> errors = ErrorsOf(test.engine());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string(c.named) + " failed and was ended: the stage list is empty");
    EXPECT_EQ(std::count(script.steps.begin(), script.steps.end(), "thrower"), 1);
    EXPECT_EQ(std::count(script.steps.begin(), script.steps.end(), "ticker:4"), 1)
        << "the other routine keeps its pace";
    EXPECT_EQ(test.engine().routines().RunningCount(), 1u);
  }
}

TEST_F(RoutineSchedulerTest, AConditionThatThrowsFailsItsRoutine) {
  test.engine().Frame(0.1f);
  script.StartRoutine(script.WaitOnABrokenCondition());
  test.Frames(3, 0.1f);
  const std::vector<std::string> errors = ErrorsOf(test.engine());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "a routine of Script on 'director' failed and was ended: no such flag");
  // The step after the wait was not reached: an exception from the condition ends the routine just
  // as one from its body does.
  EXPECT_TRUE(script.steps.empty());
  EXPECT_EQ(routines().RunningCount(), 0u);
}

}  // namespace
