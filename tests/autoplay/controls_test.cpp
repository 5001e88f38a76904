#include "autoplay/Controls.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

using engine::GameObject;

// One walk over the scene answers every name until the scene may have
// changed; each case changes the scene between looks, so an answer kept past
// its walk shows.
class Controls : public ::testing::Test {
 protected:
  testing_support::TestEngine test;
  engine::Engine& e = test.engine();
  autoplay::Controls controls;

  GameObject& Window(const char* name) {
    GameObject& window = test.scene().CreateObject(name);
    window.CreateChild("close");
    return window;
  }
  GameObject* Find(std::string_view path, double second = 0) {
    return controls.Find(e, path, second);
  }
};

TEST_F(Controls, ANameFirstAskedAfterTheWalkIsLookedForAgain) {
  GameObject& menu = Window("menu");
  GameObject& offer = Window("offer");
  EXPECT_EQ(Find("menu/close"), menu.FindChild("close"));
  EXPECT_EQ(Find("offer/close"), offer.FindChild("close"));
  EXPECT_EQ(Find("offer/missing"), nullptr);
}

TEST_F(Controls, AControlDestroyedAndMadeAgainIsFoundAnew) {
  GameObject& first = Window("menu");
  EXPECT_EQ(Find("menu/close"), first.FindChild("close"));
  e.DestroyImmediate(first);
  GameObject& again = Window("menu");
  controls.SceneMayHaveChanged();
  EXPECT_EQ(Find("menu/close"), again.FindChild("close"));

  // Renamed away, as rows laid out again are: the look is made anew.
  again.set_name("menu (old)");
  GameObject& third = Window("menu");
  controls.SceneMayHaveChanged();
  EXPECT_EQ(Find("menu"), &third);
}

TEST_F(Controls, OfSeveralTheOneInViewAndALookThatFoundNoneHoldsAWhile) {
  GameObject& hidden = Window("row");
  hidden.SetActive(false);
  EXPECT_EQ(Find("row"), &hidden);
  GameObject& shown = Window("row");
  controls.SceneMayHaveChanged();
  // None of those known is in view: the look holds for 30 seconds.
  EXPECT_EQ(Find("row", 29), &hidden);
  EXPECT_EQ(Find("row", 30), &shown);
  EXPECT_EQ(Find("row/close", 31), shown.FindChild("close"));

  EXPECT_EQ(Find("later", 40), nullptr);
  GameObject& later = Window("later");
  controls.SceneMayHaveChanged();
  EXPECT_EQ(Find("later", 69), nullptr);
  EXPECT_EQ(Find("later", 70), &later);
}

}  // namespace
