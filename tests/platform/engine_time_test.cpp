/*
 * Checks how the engine's clock drives physics steps, routines and background scene loads. Frames
 * are run by hand with chosen lengths, so game time, which is frame time multiplied by the time
 * scale, is known at each check. Components count their calls or note the time at each stage of a
 * routine, and the tests compare these with the arithmetic. Physics steps run before starts, so
 * tests that count steps first run a frame of length zero to get the counter started.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Routine.h"
#include "support/TestEngine.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using engine::WaitUntil;

struct StepCounter : engine::ComponentOf<StepCounter> {
  static constexpr std::string_view kTypeName = "StepCounter";
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Notes the game time at which each step of its routines ran.
struct Sequencer : engine::ComponentOf<Sequencer> {
  static constexpr std::string_view kTypeName = "Sequencer";
  std::vector<double> marks;
  bool flag = false;

  void Mark() { marks.push_back(engine().time().time()); }
  Routine WaitTwice(double seconds) {
    Mark();
    co_await WaitSeconds{seconds};
    Mark();
    co_await WaitSeconds{seconds};
    Mark();
  }
  Routine FrameByFrame() {
    Mark();
    co_await NextFrame{};
    Mark();
    co_await NextFrame{};
    Mark();
  }
  Routine UntilFlag() {
    co_await WaitUntil{[this] { return flag; }};
    Mark();
  }
};

struct SelfRemover : engine::ComponentOf<SelfRemover> {
  static constexpr std::string_view kTypeName = "SelfRemover";
  Routine Vanish() {
    // The wait moves the removal out of StartRoutine and into a frame, where the engine itself
    // resumes the routine.
    co_await NextFrame{};
    // Must stay the last statement: the component that this routine belongs to goes with its
    // object.
    engine().DestroyImmediate(gameObject());
  }
};

class EngineTime : public ::testing::Test {
 protected:
  testing_support::TestEngine test;
  // Built from test, so it must be declared after it.
  Sequencer& sequencer = test.scene().CreateObject("seq").AddComponent<Sequencer>();
};

TEST_F(EngineTime, PhysicsStepsFollowAccumulatedGameTime) {
  auto& counter = test.scene().CreateObject("counter").AddComponent<StepCounter>();
  test.engine().Frame(0);  // the counter starts
  struct Case {
    float frame;
    float timeScale;
    // A running total over the cases, since they share the counter and the carried time.
    int stepsAfter;
  };
  // 0.05 s at scale 1: 2 steps, 0.01 carried; 0.03 more: 2 steps (0.04);
  // scale 2 doubles game time; scale 0 stops it.
  const std::vector<Case> cases = {{0.05f, 1, 2}, {0.03f, 1, 4}, {0.05f, 2, 9}, {1.0f, 0, 9}};
  // Third case: 0.05 s at scale 2 is 0.1 s of game time, or 5 steps, so 4 + 5 = 9.
  for (const Case& c : cases) {
    test.engine().time().SetTimeScale(c.timeScale);
    test.engine().Frame(c.frame);
    EXPECT_EQ(counter.steps, c.stepsAfter) << "frame " << c.frame << " at scale " << c.timeScale;
  }
  EXPECT_EQ(test.engine().time().deltaTime(), 0.0f) << "scale 0 stops game time";
  EXPECT_FLOAT_EQ(test.engine().time().unscaledDeltaTime(), 1.0f);
}

TEST_F(EngineTime, ALongFrameRunsEveryStepItOwes) {
  auto& counter = test.scene().CreateObject("counter").AddComponent<StepCounter>();
  test.engine().Frame(0);
  test.engine().Frame(2.5f);
  // 2.5 s / 0.02 s = 125: no upper limit cuts the steps of this frame short.
  EXPECT_EQ(counter.steps, 125);
}

TEST_F(EngineTime, RoutinesWaitGameTimeUnderATimeScale) {
  test.engine().Frame(0.1f);
  sequencer.StartRoutine(sequencer.WaitTwice(1.0));
  ASSERT_EQ(sequencer.marks.size(), 1u) << "a routine runs at once up to its first wait";
  test.engine().time().SetTimeScale(2);
  // At scale 2 a real 0.1 s frame is 0.2 s of game time: five frames a second.
  for (int i = 0; i < 4; ++i) test.engine().Frame(0.1f);
  EXPECT_EQ(sequencer.marks.size(), 1u);
  // The fifth frame brings game time to 5 * 0.2 = 1.0 s since the first mark, which ends the first
  // wait.
  test.engine().Frame(0.1f);
  ASSERT_EQ(sequencer.marks.size(), 2u);
  EXPECT_NEAR(sequencer.marks[1] - sequencer.marks[0], 1.0, 1e-6);

  test.engine().time().SetTimeScale(0);
  test.Frames(50, 0.1f);
  EXPECT_EQ(sequencer.marks.size(), 2u) << "stopped game time holds the wait";
  test.engine().time().SetTimeScale(1);
  // Ten frames at scale 1 supply the 1.0 s of the second wait, which made no progress during the
  // 50 stopped frames.
  test.Frames(10, 0.1f);
  EXPECT_EQ(sequencer.marks.size(), 3u);
}

TEST_F(EngineTime, FrameAndConditionWaitsResumeFromTheNextFrame) {
  test.engine().Frame(0.1f);
  sequencer.StartRoutine(sequencer.FrameByFrame());
  sequencer.StartRoutine(sequencer.UntilFlag());
  EXPECT_EQ(sequencer.marks.size(), 1u);
  test.engine().Frame(0.1f);
  EXPECT_EQ(sequencer.marks.size(), 2u);
  sequencer.flag = true;
  // Both routines write here: FrameByFrame its third mark and UntilFlag its only one, 2 + 2 = 4.
  test.engine().Frame(0.1f);
  EXPECT_EQ(sequencer.marks.size(), 4u) << "a new routine does not cancel an older one";
}

TEST_F(EngineTime, RoutinesEndWithTheirObject) {
  test.engine().Frame(0.1f);
  sequencer.StartRoutine(sequencer.WaitTwice(0.5));
  EXPECT_EQ(test.engine().routines().RunningCount(), 1u);
  sequencer.gameObject().SetActive(false);
  EXPECT_EQ(test.engine().routines().RunningCount(), 0u);
  sequencer.gameObject().SetActive(true);
  // 2 s of game time, enough for both 0.5 s waits had the routine lived on.
  test.Frames(20, 0.1f);
  EXPECT_EQ(sequencer.marks.size(), 1u) << "reactivation does not bring a routine back";

  sequencer.StartRoutine(sequencer.WaitTwice(0.5));
  test.engine().Destroy(sequencer.gameObject());
  test.engine().Frame(0.1f);
  EXPECT_EQ(test.engine().routines().RunningCount(), 0u);
}

TEST_F(EngineTime, ARoutineMayRemoveItsOwnObjectAtOnce) {
  auto& remover = test.scene().CreateObject("remover").AddComponent<SelfRemover>();
  remover.StartRoutine(remover.Vanish());
  test.engine().Frame(0.1f);
  EXPECT_EQ(test.engine().FindIncludingInactive("remover"), nullptr);
  EXPECT_EQ(test.engine().routines().RunningCount(), 0u);
}

TEST(EngineScenes, AsyncLoadsReportProgressAndKeepObjectsMarkedToSurvive) {
  testing_support::TestEngine test;
  engine::Engine& e = test.engine();
  std::vector<std::string> built;
  e.RegisterScene(1, {"three steps",
                      {[&](engine::Scene& s) {
                         s.CreateObject("first");
                         built.push_back("a");
                       },
                       [&](engine::Scene& s) {
                         s.CreateObject("second");
                         built.push_back("b");
                       },
                       [&](engine::Scene& s) {
                         s.CreateObject("third");
                         built.push_back("c");
                       }}});
  engine::GameObject& keeper = test.scene().CreateObject("keeper");
  test.scene().CreateObject("left behind");
  // Without this the keeper would go with the old scene, as "left behind" does.
  e.DontDestroyOnLoad(keeper);

  auto load = e.LoadSceneAsync(1);
  EXPECT_EQ(load->progress(), 0.0f);
  std::vector<float> progress;
  // One build step runs in each frame, so progress moves by a third: 1/3, 2/3, 1.
  while (!load->isDone()) {
    e.Frame(0.01f);
    progress.push_back(load->progress());
  }
  EXPECT_EQ(progress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
  EXPECT_EQ(built, (std::vector<std::string>{"a", "b", "c"}));
  // No further frame is run: the new scene became active in the frame that finished its last step.
  EXPECT_EQ(e.activeScene()->number(), 1);
  EXPECT_NE(e.Find("keeper"), nullptr);
  EXPECT_NE(e.Find("third"), nullptr);
  EXPECT_EQ(e.FindIncludingInactive("left behind"), nullptr);
}

}  // namespace

// Counts its starts and updates.
struct FirstFrameWitness : engine::ComponentOf<FirstFrameWitness> {
  static constexpr std::string_view kTypeName = "FirstFrameWitness";
  int starts = 0;
  int updates = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

TEST(EngineScenes, ASceneLoadedInTheBackgroundRunsInTheFrameThatMakesItActive) {
  testing_support::TestEngine test;
  engine::Engine& e = test.engine();
  e.RegisterScene(
      1, {"two steps",
          {[](engine::Scene& s) { s.CreateObject("first"); },
           [](engine::Scene& s) { s.CreateObject("witness").AddComponent<FirstFrameWitness>(); }}});
  auto load = e.LoadSceneAsync(1);
  int frames = 0;
  // The limit of 5 makes a load that never finishes fail the checks below instead of hanging the
  // test.
  while (e.activeScene()->number() != 1 && frames < 5) {
    e.Frame(0.01f);
    ++frames;
  }
  EXPECT_EQ(frames, 2) << "a build step a frame";
  EXPECT_TRUE(load->isDone());
  const auto* witness = e.FindObjectOfType<FirstFrameWitness>();
  ASSERT_NE(witness, nullptr);
  // Whatever is drawn after this frame has started and run once.
  EXPECT_EQ(witness->starts, 1);
  // The second build step makes the witness, yet it starts and updates in that same frame; an
  // object made during an update would wait for the next one.
  EXPECT_EQ(witness->updates, 1);
}
