/*
 * Plays the intro scene frame by frame and checks its typing, its taps, its seed and the change to
 * the game scene. The fixture registers a scene built from messages the test chooses, then the
 * tests alternate between waiting for tapAvailable and tapping the screen area. One more test
 * covers the progress display of the scene loader without an intro.
 */
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "intro/IntroScene.h"
#include "intro/IntroScript.h"
#include "intro/ProgressSceneLoader.h"
#include "platform/ObjectHandle.h"
#include "support/TestEngine.h"

namespace {

using game::IntroScript;

game::IntroContent ContentWith(std::vector<std::string> messages) {
  game::IntroContent content;
  content.messages = std::move(messages);
  content.seedSprite = "seed.png";
  content.particleSprite = "spark.png";
  content.seedClips = {{"awaken", {"a0.png", "a1.png"}, 0.1f, false},
                       {"sprout", {"s0.png", "s1.png", "s2.png"}, 0.1f, false}};
  return content;
}

// The intro scene alone, built from messages of the test's choosing, with
// an empty scene 2 to load at the end.
class IntroScriptTest : public ::testing::Test {
 protected:
  void Open(std::vector<std::string> messages) {
    // The scene builder reads this member when scene 1 is loaded, so it must be filled before
    // LoadScene and live as long as the fixture.
    content = ContentWith(std::move(messages));
    test.engine().RegisterScene(
        1, {"intro", {[this](engine::Scene& s) { game::BuildIntroScene(s, content); }}});
    // Two build steps: the game loads over two frames, so the intro's
    // object is still there, switched off, in the frame of the last tap.
    test.engine().RegisterScene(2, {"game", {[](engine::Scene&) {}, [](engine::Scene&) {}}});
    test.engine().LoadScene(1);
    intro = test.engine().FindObjectOfType<IntroScript>();
    ASSERT_NE(intro, nullptr);
  }
  ~IntroScriptTest() override = default;

  // Runs 0.05 s frames until a tap is accepted; the game time it took.
  double SecondsUntilTapAccepted() {
    // Returns 0 when a tap is already accepted. The loop gives up after 2000 frames, 100 s of game
    // time, without failing by itself, so the caller's next check has to notice.
    const double start = test.engine().time().time();
    for (int i = 0; i < 2000 && !intro->tapAvailable; ++i) test.engine().Frame(kFrame);
    return test.engine().time().time() - start;
  }
  // Also runs one frame, so a wait measured after a tap has already lost 0.05 s.
  void Tap() {
    test.engine().Tap(*test.engine().Find("screenTapArea"));
    test.engine().Frame(kFrame);
  }

  static constexpr float kFrame = 0.05f;
  testing_support::TestEngine test;
  game::IntroContent content;
  IntroScript* intro = nullptr;
};

TEST_F(IntroScriptTest, MessagesTypeOneCharacterEveryFifthOfASecond) {
  Open({"0123456789", "", "héllo", "four", "last"});
  // The opening second, then ten characters at 0.2 s and half a second more.
  EXPECT_NEAR(SecondsUntilTapAccepted(), 1.0 + 2.5, kFrame + 1e-6);
  EXPECT_EQ(intro->textMessages[0]->text, "0123456789");

  Tap();
  EXPECT_NEAR(SecondsUntilTapAccepted(), 0.5, kFrame + 1e-6) << "an empty message";
  EXPECT_EQ(intro->textMessages[1]->text, "");

  Tap();
  test.engine().Frame(0.01f);
  EXPECT_EQ(intro->textMessages[2]->text, "h") << "the first character shows at once";
  test.Frames(4, 0.05f);
  EXPECT_EQ(intro->textMessages[2]->text, "hé") << "a character is never cut in half";
  // Five characters and the closing half second make 1.5 s. The 0.21 is the 0.01 s frame plus four
  // of 0.05 s; the frame inside Tap falls within the tolerance.
  EXPECT_NEAR(SecondsUntilTapAccepted(), 5 * 0.2 + 0.5 - 0.21, kFrame + 1e-6);
  EXPECT_EQ(intro->textMessages[0]->text, "0123456789") << "earlier messages stay";
}

TEST_F(IntroScriptTest, TapsWhileTypingOrAnimatingAreIgnored) {
  Open({"abc", "def", "ghi", "jkl"});
  Tap();
  Tap();
  // Both taps came during the opening second or the typing, so the first message is still the
  // current one.
  EXPECT_EQ(intro->messageIndex, 0);
  SecondsUntilTapAccepted();
  Tap();
  EXPECT_EQ(intro->messageIndex, 1);
  Tap();  // typing "def"
  EXPECT_EQ(intro->messageIndex, 1);
}

TEST_F(IntroScriptTest, TheSeedAppearsWithTheFourthMessageAndTheEndLoadsTheGame) {
  Open({"a", "b", "c", "d", "e"});
  engine::GameObject* seed = intro->seed;
  for (int message = 1; message <= 4; ++message) {
    SecondsUntilTapAccepted();
    // The fourth message has index 3. In round 3 the seed is still off before the tap and on after
    // it, hence > here and >= below.
    EXPECT_EQ(seed->activeSelf(), message > 3);
    Tap();
    EXPECT_EQ(intro->messageIndex, message);
    EXPECT_EQ(seed->activeSelf(), message >= 3);
    EXPECT_EQ(intro->particle->activeSelf(), message >= 3);
  }

  // The last message is shown: two taps play the seed's two clips.
  for (int clip = 0; clip < 2; ++clip) {
    SecondsUntilTapAccepted();
    Tap();
    EXPECT_EQ(intro->seedTapIndex, clip + 1);
    EXPECT_EQ(intro->seedAnim->current()->name, content.seedClips[clip].name);
    // The wait is 1.5 s after either clip, although their frames add up to 0.2 s and 0.3 s. One
    // frame of it has passed inside Tap.
    EXPECT_NEAR(SecondsUntilTapAccepted(), 1.5 - kFrame, kFrame + 1e-6);
  }
  EXPECT_FALSE(test.engine().preferences().HasKey("introSceneWatched"));

  // Taken before the last tap, because the scene change may destroy the object and leave the plain
  // pointer dangling.
  const engine::ObjectHandle introObject(&intro->gameObject());
  Tap();
  EXPECT_EQ(test.engine().preferences().GetString("introSceneWatched"), "true");
  ASSERT_TRUE(introObject);
  EXPECT_FALSE(introObject.get()->activeSelf());
  for (int i = 0; i < 5 && test.engine().activeScene()->number() != 2; ++i)
    test.engine().Frame(kFrame);
  EXPECT_EQ(test.engine().activeScene()->number(), 2);
}

TEST_F(IntroScriptTest, TheTapHintShowsExactlyWhileATapIsAwaited) {
  Open({"ab", "cd"});
  ASSERT_NE(intro->tapHint, nullptr);
  test.engine().Frame(kFrame);
  EXPECT_FALSE(intro->tapHint->activeSelf()) << "hidden while the first message types";
  // After each of the two messages and after the first seed clip.
  for (int step = 0; step < 3; ++step) {
    SecondsUntilTapAccepted();
    EXPECT_TRUE(intro->tapHint->activeSelf()) << step;
    Tap();
    EXPECT_FALSE(intro->tapHint->activeSelf()) << step;
  }
  SecondsUntilTapAccepted();
  EXPECT_TRUE(intro->tapHint->activeSelf()) << "and before the last tap";
}

TEST_F(IntroScriptTest, WithFewerThanFourMessagesTheSeedStaysHidden) {
  Open({"a", "b", "c"});
  for (int i = 0; i < 2; ++i) {
    SecondsUntilTapAccepted();
    Tap();
  }
  SecondsUntilTapAccepted();
  // All three messages have been shown, so this tap goes to the seed and is counted although the
  // seed is inactive.
  Tap();  // the first seed animation
  EXPECT_EQ(intro->seedTapIndex, 1);
  EXPECT_FALSE(intro->seed->activeSelf());
}

TEST(ProgressSceneLoader, ShowsTheProgressCutToAWholePercentage) {
  testing_support::TestEngine test;
  engine::GameObject& object = test.scene().CreateObject("loader");
  auto& loader = object.AddComponent<game::ProgressSceneLoader>();
  loader.progressText = &object.AddComponent<engine::Text>();
  loader.slider = &object.AddComponent<engine::Slider>();
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0%"}, {0.456f, "45%"}, {0.999f, "99%"}, {2.0f / 3, "66%"}, {1.0f, "100%"}};
  for (const auto& [progress, shown] : cases) {
    // The text drops the fraction, so 0.999 shows 99% and not 100%, while the slider gets the
    // uncut value.
    loader.UpdateProgressUI(progress);
    EXPECT_EQ(loader.progressText->text, shown) << progress;
    EXPECT_FLOAT_EQ(loader.slider->value(), progress);
  }
}

}  // namespace
