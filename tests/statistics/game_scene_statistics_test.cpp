/*
 * Checks in the launched game scene that the close buttons of the statistics and of the settings
 * beneath do not overlap, and that closing the statistics leaves the settings open. Windows are
 * opened by pressing buttons found by name, and a frame follows each press.
 */
#include <gtest/gtest.h>

#include "app/GameModules.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using engine::Rect;

// The statistics open over the settings, from the settings' own button.
class StatisticsOverSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keys must be stored before the launch for the scene to start with the tutorial already
    // finished.
    testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
    modules.Launch(test.engine());
    test.engine().LoadScene(2);
    test.Frames(3, 0.1f);
  }
  void TearDown() override { test.Reset(); }

  engine::GameObject& Object(const char* name) {
    engine::GameObject* found = test.engine().FindIncludingInactive(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  void Tap(const char* name) {
    // The press goes straight to the button and not through a point on the screen, so it could
    // never reveal an overlap. That is why the rectangles are compared as well.
    Object(name).GetComponent<engine::Button>()->Click();
    test.Frames(1, 0.02f);
  }
  Rect OnScreen(const char* name) {
    return Object(name).GetComponent<engine::RectTransform>()->ScreenRect();
  }

  app::GameModules modules;
  testing_support::TestEngine test;
};

// The comparisons are strict, so rectangles that only share an edge count as apart: one from 0 to
// 10 and one from 10 to 20 do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(StatisticsOverSettings, TheirCloseButtonsLieApartSoThatOneTapClosesOneWindow) {
  Tap("settingsButton");
  Tap("statisticsButton");
  // Both windows must be open at once, or comparing their buttons would prove nothing.
  ASSERT_TRUE(Object("statisticsClose").activeInHierarchy());
  ASSERT_TRUE(Object("closeButton").activeInHierarchy());
  const Rect statistics = OnScreen("statisticsClose");
  const Rect settings = OnScreen("closeButton");
  EXPECT_FALSE(Overlap(statistics, settings))
      << "statistics' Close " << statistics.x << "," << statistics.y << " " << statistics.width
      << "x" << statistics.height << " over the settings' Close " << settings.x << "," << settings.y
      << " " << settings.width << "x" << settings.height;

  Tap("statisticsClose");
  EXPECT_FALSE(Object("statisticsClose").activeInHierarchy());
  EXPECT_TRUE(Object("closeButton").activeInHierarchy()) << "the settings stay open";
}

}  // namespace
