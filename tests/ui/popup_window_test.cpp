/*
 * Opens three sibling windows, closes one directly and calls CloseTopmost until nothing is left,
 * reading the active flags to see which window each call picked.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "ui/PopupWindow.h"

namespace {

using game::PopupWindow;

TEST(PopupWindow, TheBackKeyClosesTheTopmostOpenWindowOnly) {
  testing_support::TestEngine test;
  engine::GameObject& screen = test.scene().CreateObject("screen");
  auto& settings = screen.CreateChild("settingsWindow").AddComponent<PopupWindow>();
  auto& reseed = screen.CreateChild("reseedWindow").AddComponent<PopupWindow>();
  auto& shop = screen.CreateChild("shopWindow").AddComponent<PopupWindow>();
  // With the last sibling already closed, the first call has to pass over it and land on the
  // reseed window.
  shop.ClosePopupWindow();

  EXPECT_TRUE(PopupWindow::CloseTopmost(test.engine()));
  EXPECT_FALSE(reseed.gameObject().activeSelf()) << "the last open one in scene order";
  EXPECT_TRUE(settings.gameObject().activeSelf());
  EXPECT_TRUE(PopupWindow::CloseTopmost(test.engine()));
  EXPECT_FALSE(settings.gameObject().activeSelf());
  EXPECT_FALSE(PopupWindow::CloseTopmost(test.engine())) << "none open: nothing happens";

  shop.DisplayPopupWindow();
  EXPECT_TRUE(shop.gameObject().activeSelf());
}

}  // namespace
