/*
 * Drives the game scene's interface in a test engine: tests load the authored scene, run frames,
 * tap or slide controls, then read back panels, texts, saved preferences and played sounds. The
 * fixture registers the scene's builder under number 1 and loads it, so the objects exist before
 * the first frame. Begin runs that frame, and with it the starts, before a test judges what the
 * interface shows. Loading scene 1 again stands for a restart: the objects are built anew, while
 * the engine's preferences carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "support/TestEngine.h"
#include "ui/AudioManager.h"
#include "ui/BottomButtonContentFitter.h"
#include "ui/InterfaceShell.h"
#include "ui/PanelsManager.h"
#include "ui/ScreenContainer.h"
#include "ui/SelectionHighlight.h"
#include "ui/Settings.h"
#include "ui/UI.h"

namespace {

using engine::GameObject;
using engine::PanelGroup;

// The game scene's managers, a camera and the authored shell, loaded as the
// game loads its scenes. The first frame (which runs the starts) is the
// test's to run, so that it can change the layout before it.
class InterfaceShellTest : public ::testing::Test {
 protected:
  // The builder captures this, so a later LoadScene(1) runs it again and points manager, battle,
  // camera and canvas at the new objects. References a test took before such a load belong to the
  // former scene.
  InterfaceShellTest() {
    test.engine().RegisterScene(
        1, {"game", {[this](engine::Scene& scene) {
              manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
              battle = &scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
              camera = &scene.CreateObject("mainCamera").AddComponent<engine::Camera>();
              camera->orthographicSize = 6.5f;
              const game::InterfaceShellParts shell = game::BuildInterfaceShell(scene);
              canvas = &shell.canvas;
              // As the battle hands itself to the header when it is built.
              shell.header.battleProgress = [this] {
                // Reads the battle's fields when it is called, so a test can assign kills directly
                // and see the value in the header after the next frame.
                return std::optional<game::UI::BattleProgress>(
                    {battle->stageNumber, battle->kills, battle->GetTreeProgression()});
              };
            }}});
    test.engine().LoadScene(1);
  }
  ~InterfaceShellTest() override = default;

  // A frame, then the settings display brought in line, as the save
  // manager does at the start of the game scene.
  void Begin() {
    // The frame comes first so that StartSettings meets components that have started. A test may
    // call Begin twice, as the notation test does.
    test.engine().Frame(kFrame);
    game::Settings::Instance(test.engine())->StartSettings();
  }
  GameObject& Object(const std::string& name) {
    // Inactive objects are searched too, since tests look up settingsWindow and its controls while
    // the window is closed.
    GameObject* found = test.engine().FindIncludingInactive(name);
    if (found == nullptr) ADD_FAILURE() << "no object " << name;
    return *found;
  }
  PanelGroup& Group(const std::string& name) { return *Object(name).GetComponent<PanelGroup>(); }
  engine::Text& TextOf(const std::string& name) {
    return *Object(name).GetComponent<engine::Text>();
  }
  void Tap(const std::string& name) {
    test.engine().Tap(Object(name));
    test.engine().Frame(kFrame);
  }
  // Not the opposite of Hidden: a group at alpha 0.5, or one at alpha 1 that takes no touches, is
  // neither. Tests of a complete switch therefore check both.
  static bool Shown(const PanelGroup& group) {
    return group.alpha == 1 && group.interactable && group.blocksTouches;
  }
  static bool Hidden(const PanelGroup& group) {
    return group.alpha == 0 && !group.interactable && !group.blocksTouches;
  }
  int Clicks() { return test.audio().CountOf(game::shell::kClickClip); }

  static constexpr float kFrame = 1.0f / 60;
  testing_support::TestEngine test;
  game::GameManager* manager = nullptr;
  game::BattleManager* battle = nullptr;
  engine::Camera* camera = nullptr;
  GameObject* canvas = nullptr;
};

// The three lists run in parallel: one index names a panel, its strip of buttons and its tab. The
// names differ between them, so index 2 is artifactPanel, artifactButtonsPanel and relicsTab.
const std::vector<std::string> kPanels = {"ritualsPanel", "equipmentPanel", "artifactPanel",
                                          "shopPanel"};
const std::vector<std::string> kStrips = {"ritualsButtonsPanel", "equipmentButtonsPanel",
                                          "artifactButtonsPanel", "shopButtonsPanel"};
const std::vector<std::string> kTabs = {"ritualsTab", "equipmentTab", "relicsTab", "shopTab"};

TEST_F(InterfaceShellTest, EachTabShowsItsPanelAndStripAndHidesTheOtherThree) {
  Begin();
  auto& view = *Object("scrollRect").GetComponent<engine::ScrollView>();
  EXPECT_TRUE(Shown(Group("ritualsPanel")));
  EXPECT_TRUE(Shown(Group("ritualsButtonsPanel")));
  EXPECT_EQ(view.content, &Object("ritualsPanel"));
  EXPECT_TRUE(Hidden(Group("Panel3")));
  EXPECT_TRUE(Hidden(Group("panelButton3")));
  // Whatever the two unused groups hold, the switch leaves it alone.
  Group("Panel3").alpha = 0.5f;
  // Neither 0 nor 1, and different from each other, so a write by the switch, whether showing or
  // hiding, would be seen in the checks after the loop.
  Group("panelButton3").alpha = 0.25f;

  // Starting from panel 0, the order reaches all four and moves both up and down the list. Shop
  // comes twice, so a panel hidden earlier is also shown again.
  for (int chosen : {3, 1, 2, 0, 3}) {
    Tap(kTabs[chosen]);
    SCOPED_TRACE(kTabs[chosen]);
    for (int i = 0; i < 4; ++i) {
      // Both predicates are asserted, because a panel left half switched, with alpha 0 but still
      // taking touches, would fail only the second.
      EXPECT_EQ(Shown(Group(kPanels[i])), i == chosen) << kPanels[i];
      EXPECT_EQ(Hidden(Group(kPanels[i])), i != chosen) << kPanels[i];
      EXPECT_EQ(Shown(Group(kStrips[i])), i == chosen) << kStrips[i];
      EXPECT_EQ(Hidden(Group(kStrips[i])), i != chosen) << kStrips[i];
      // Hidden panels keep running: they are never deactivated.
      EXPECT_TRUE(Object(kPanels[i]).activeInHierarchy());
      // What lies on a hidden panel cannot be touched.
      EXPECT_EQ(engine::Engine::AcceptsTouch(*Object(kPanels[i]).FindChild(kPanels[i] + "Title")),
                i == chosen);
    }
    EXPECT_EQ(view.content, &Object(kPanels[chosen]));
  }
  EXPECT_FLOAT_EQ(Group("Panel3").alpha, 0.5f);
  EXPECT_FLOAT_EQ(Group("panelButton3").alpha, 0.25f);
}

TEST_F(InterfaceShellTest, TheShownPanelStaysShownAndAForeignPanelShowsOverTheHiddenFour) {
  Begin();
  game::PanelsManager& panels = *game::PanelsManager::instance;
  ASSERT_EQ(&panels, Object("PanelsManager").GetComponent<game::PanelsManager>());
  panels.SetPanelActive(&Group("shopPanel"));
  // The second call asks for the panel already shown. A switch that hid the previous panel last
  // would leave nothing on screen here.
  panels.SetPanelActive(&Group("shopPanel"));
  EXPECT_TRUE(Shown(Group("shopPanel")));

  GameObject& foreign = Object("scrollRect").CreateChild("rewardPanel");
  auto& group = foreign.AddComponent<PanelGroup>();
  // Hidden first, so that Shown below is the work of SetPanelActive and not the state a new group
  // begins in.
  game::PanelsManager::SetInactive(&group);
  panels.SetPanelActive(&group);
  EXPECT_TRUE(Shown(group));
  for (const std::string& name : kPanels) EXPECT_TRUE(Hidden(Group(name))) << name;
  EXPECT_EQ(Object("scrollRect").GetComponent<engine::ScrollView>()->content, &foreign);

  // The strips switch alone: the scroll view keeps what it shows.
  panels.SetButtonsPanelActive(&Group("equipmentButtonsPanel"));
  EXPECT_TRUE(Shown(Group("equipmentButtonsPanel")));
  EXPECT_TRUE(Hidden(Group("ritualsButtonsPanel")));
  EXPECT_EQ(Object("scrollRect").GetComponent<engine::ScrollView>()->content, &foreign);
}

TEST_F(InterfaceShellTest, TheSelectedTabCarriesTheSelectedBackgroundAndEmberText) {
  Begin();
  const engine::Color ember = engine::Color::FromBytes(255, 127, 80, 255);
  // Looks at every tab, so one that kept its mark after losing the selection fails too: with
  // equipmentTab selected, ritualsTab must be back on kTabNormal.
  const auto check = [&](const std::string& selected) {
    for (const std::string& tab : kTabs) {
      SCOPED_TRACE(tab + " with " + selected + " selected");
      const bool chosen = tab == selected;
      EXPECT_EQ(Object(tab).GetComponent<engine::Image>()->sprite,
                chosen ? game::shell::kTabSelected : game::shell::kTabNormal);
      EXPECT_EQ(Object(tab).FindChild(tab + "Label")->GetComponent<engine::Text>()->color,
                chosen ? ember : engine::Color::White());
    }
  };
  check("ritualsTab");
  Tap("equipmentTab");
  check("equipmentTab");
  Tap("shopTab");
  check("shopTab");
}

TEST_F(InterfaceShellTest, TheHeaderShowsBalancesStageKillsTreeLevelAndBoostTime) {
  Begin();
  // In letters, 12340 is 12.34 thousand and reads 12.34a. 2.5e46 is 25 times ten to the 45th and
  // reads 25.00e45, with a power in place of a letter.
  manager->playerInfo = game::PlayerInfo(12340, 2.5e46, 999);  // souls, ingots, seeds
  battle->stageNumber = 1204;
  // Higher than stageNumber, so the 1204 expected below shows that the header prints the current
  // stage and not the highest.
  battle->highestStageReached = 2050;
  battle->kills = 37;
  // Fractions of a second are cut off, not rounded: 74.99 reads 01:14 and 0.5 reads 00:00. Minutes
  // start over at the hour, so 3903 seconds, which is 65 minutes and 3 seconds, reads 05:03.
  struct Boost {
    float seconds;
    const char* shown;
  };
  // In this order, so that each text follows one that differs by less than a second.
  const Boost boosts[] = {
      {75, "01:15"}, {74.99f, "01:14"}, {0.5f, "00:00"}, {0, "00:00"}, {3903, "05:03"}};
  for (const Boost& boost : boosts) {
    manager->gameSpeedDuration = boost.seconds;
    test.engine().Frame(0);  // no time passes, so the boost does not count down
    EXPECT_EQ(TextOf("gameSpeedDurationText").text, boost.shown) << boost.seconds;
    EXPECT_FLOAT_EQ(canvas->FindChild("header")->GetComponent<game::UI>()->speedDuration,
                    boost.seconds);
  }
  EXPECT_EQ(TextOf("souls").text, "12.34a");
  EXPECT_EQ(TextOf("seeds").text, "999");
  EXPECT_EQ(TextOf("ingots").text, "25.00e45");
  EXPECT_EQ(TextOf("stageNumberText").text, "1204");
  EXPECT_EQ(TextOf("killsText").text, "37");
  EXPECT_EQ(TextOf("treeProgressionText").text, "3");

  battle->kills = 38;
  manager->playerInfo.souls = 5;
  test.engine().Frame(0);
  EXPECT_EQ(TextOf("killsText").text, "38") << "refreshed every frame";
  EXPECT_EQ(TextOf("souls").text, "5");
}

TEST_F(InterfaceShellTest, TheMusicSwitchStopsAndRestartsTheLoopingMusic) {
  Begin();
  auto& settings = *game::Settings::Instance(test.engine());
  GameObject& music = Object("mainMusic");
  const auto& track = *music.GetComponent<engine::AudioSource>();
  const auto expectMusic = [&](bool on) {
    EXPECT_EQ(settings.musicEnabled, on);
    EXPECT_EQ(music.activeSelf(), on);
    EXPECT_EQ(TextOf("musicText").text, on ? "On" : "Off");
    EXPECT_EQ(Object("musicButton").GetComponent<engine::Toggle>()->isOn(), on);
    EXPECT_EQ(test.audio().IsLooping(track), on);
  };
  expectMusic(true);
  EXPECT_EQ(test.audio().plays().front().clip, game::shell::kMusicClip);

  EXPECT_FALSE(Object("settingsWindow").activeSelf());
  Tap("musicButton");
  expectMusic(true);  // the window is closed: its switch cannot be reached
  Tap("settingsButton");
  EXPECT_TRUE(Object("settingsWindow").activeSelf());
  Tap("musicButton");
  expectMusic(false);
  Tap("musicButton");
  expectMusic(true);
  // One play at the start and one on switching back on: off stops the loop, and on begins a new
  // play instead of resuming the old one.
  EXPECT_EQ(test.audio().CountOf(game::shell::kMusicClip), 2) << "it started again";
  Tap("closeButton");
  EXPECT_FALSE(Object("settingsWindow").activeSelf());
}

TEST_F(InterfaceShellTest, WithEffectsOffATabPlaysNoClickButStillSwitches) {
  Begin();
  Tap("shopTab");
  EXPECT_EQ(Clicks(), 1);

  Tap("settingsButton");
  // Taken after the settings button, so the comparisons below do not depend on whether opening the
  // window clicks.
  const int clicks = Clicks();
  Tap("sfxButton");
  EXPECT_FALSE(game::Settings::Instance(test.engine())->sfxEnabled);
  EXPECT_EQ(TextOf("sfxText").text, "Off");
  EXPECT_EQ(test.audio().CountOf(game::shell::kToggleClip), 0) << "switching off is silent";
  Tap("closeButton");
  Tap("equipmentTab");
  EXPECT_EQ(Clicks(), clicks);
  EXPECT_TRUE(Shown(Group("equipmentPanel")));

  // The effects are still off for this tap, so it adds no click, and sfxButton then plays
  // kToggleClip, which Clicks does not count. That leaves two clicks for the taps after it.
  Tap("settingsButton");
  Tap("sfxButton");
  EXPECT_EQ(TextOf("sfxText").text, "On");
  EXPECT_EQ(test.audio().CountOf(game::shell::kToggleClip), 1);
  Tap("closeButton");
  Tap("relicsTab");
  EXPECT_EQ(Clicks(), clicks + 2) << "the close button and the tab";
}

TEST_F(InterfaceShellTest, TheNotationChoiceRewritesTheHeaderAndIsKept) {
  Begin();
  manager->playerInfo.souls = 1.5e16;
  manager->playerInfo.seeds = 999;
  // Run again so that the new balances reach the texts. 1.5e16 is 15 times ten to the 15th; with a
  // for the third power and b for the sixth, the 15th is e.
  Begin();
  EXPECT_EQ(TextOf("souls").text, "15.00e");
  EXPECT_EQ(Object("notationLetters").GetComponent<engine::Image>()->sprite,
            game::shell::kTabSelected);
  Tap("settingsButton");
  struct Case {
    const char* control;
    const char* souls;
    const char* name;
    const char* meaning;
  };
  // The example in the window is the same number as the balance set above, 1.5e16, which lets the
  // loop reuse the expected souls text as its end.
  EXPECT_EQ(TextOf("notationExample").text,
            "a = thousand, b = million, c = billion \u2026\n15 quadrillion reads 15.00e")
      << "the letters explained where the choice is made";
  for (const Case& c :
       {Case{"notationScientific", "1.50e16", "scientific", "e and the power of ten: e6 = million"},
        Case{"notationEngineering", "15.00e15", "engineering",
             "The power of ten in threes: e6 = million"}}) {
    Tap(c.control);
    EXPECT_EQ(TextOf("souls").text, c.souls);
    EXPECT_EQ(TextOf("seeds").text, "999") << "below 1000 as ever";
    EXPECT_EQ(TextOf("notationExample").text,
              std::string(c.meaning) + "\n15 quadrillion reads " + c.souls);
    EXPECT_EQ(test.engine().preferences().GetString("notation"), c.name);
    EXPECT_EQ(Object(c.control).GetComponent<engine::Image>()->sprite, game::shell::kTabSelected);
    EXPECT_EQ(Object("notationLetters").GetComponent<engine::Image>()->sprite,
              game::shell::kTabNormal);
  }

  test.engine().LoadScene(1);  // as the next start of the game
  Begin();
  EXPECT_EQ(game::Notations::style(), game::NotationStyle::Engineering);
  EXPECT_EQ(Object("notationEngineering").GetComponent<engine::Image>()->sprite,
            game::shell::kTabSelected);
}

TEST_F(InterfaceShellTest, TheVolumeSlidersSetTheMusicAndTheEffectsAndAreKept) {
  Begin();
  const auto& track = *Object("mainMusic").GetComponent<engine::AudioSource>();
  // The volume the scene gives the music. The slider scales it instead of replacing it, so at 0.25
  // the loop plays at a quarter of this number, while the preference stores the slider alone, as
  // 25 percent.
  const float authored = track.volume;
  auto& music = *Object("musicVolume").GetComponent<engine::Slider>();
  auto& effects = *Object("effectsVolume").GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(music.value(), 1);
  EXPECT_FLOAT_EQ(test.audio().LoopVolume(track), authored);
  EXPECT_FALSE(test.engine().preferences().HasKey("musicVolume")) << "written only when set";

  music.Slide(0.25f);
  effects.Slide(0.5f);
  EXPECT_FLOAT_EQ(test.audio().LoopVolume(track), authored * 0.25f) << "the music follows at once";
  EXPECT_EQ(test.engine().preferences().GetInt("musicVolume"), 25);
  EXPECT_EQ(test.engine().preferences().GetInt("effectsVolume"), 50);
  Tap("shopTab");
  ASSERT_EQ(test.audio().plays().back().clip, game::shell::kClickClip);
  EXPECT_FLOAT_EQ(test.audio().plays().back().volume, 0.5f);

  test.engine().LoadScene(1);
  Begin();
  EXPECT_FLOAT_EQ(Object("musicVolume").GetComponent<engine::Slider>()->value(), 0.25f);
  EXPECT_FLOAT_EQ(Object("effectsVolume").GetComponent<engine::Slider>()->value(), 0.5f);
  const auto& again = *Object("mainMusic").GetComponent<engine::AudioSource>();
  EXPECT_FLOAT_EQ(test.audio().LoopVolume(again), authored * 0.25f);
}

TEST_F(InterfaceShellTest, PreferencesThatHoldNoSettingAreReportedAndTheDefaultsUsed) {
  engine::PreferenceStore& preferences = test.engine().preferences();
  // Three ways to be unusable: a word that is no notation, a number past 100, and text where a
  // number belongs. The scene is loaded again because the constructor built it before these were
  // stored.
  preferences.SetString("notation", "roman");
  preferences.SetInt("musicVolume", 250);
  preferences.SetString("effectsVolume", "loud");
  test.engine().LoadScene(1);
  Begin();
  EXPECT_EQ(game::Notations::style(), game::NotationStyle::Letters);
  EXPECT_FLOAT_EQ(Object("musicVolume").GetComponent<engine::Slider>()->value(), 1);
  EXPECT_FLOAT_EQ(Object("effectsVolume").GetComponent<engine::Slider>()->value(), 1);
  std::vector<std::string> warnings;
  for (const auto& entry : test.engine().log().Entries())
    if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
  // Ends the test on any other count, as the checks below index the list. The order is part of the
  // expectation: notation, music, effects.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("notation holds 'roman'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("musicVolume is not a volume from 0 to 100"), std::string::npos);
  EXPECT_NE(warnings[2].find("effectsVolume"), std::string::npos);
}

TEST_F(InterfaceShellTest, TheBarSplitsIntoFourButtonsOfAQuarterEach) {
  auto& bar = *Object("bottomButtons").GetComponent<engine::RectTransform>();
  // Set before the first frame, when the fitter reads it. Of 406 units the bar keeps 6 back, which
  // leaves 400, or 100 for each of the four tabs.
  bar.sizeDelta.x = 406;
  Begin();
  EXPECT_FLOAT_EQ(Object("bottomButtons").GetComponent<game::BottomButtonContentFitter>()->width,
                  400);
  for (const std::string& tab : kTabs) {
    const engine::Vector2 size = Object(tab).GetComponent<engine::RectTransform>()->size();
    EXPECT_FLOAT_EQ(size.x, 100) << tab;
    EXPECT_FLOAT_EQ(size.y, 56) << tab;
  }
}

TEST_F(InterfaceShellTest, OnTheFullScreenTheTabsSitSideBySideInsideTheBar) {
  Begin();
  const engine::Rect bar =
      Object("bottomButtons").GetComponent<engine::RectTransform>()->ScreenRect();
  // The right edge of the tab before, starting at the bar's left edge. Gaps are allowed, overlaps
  // are not. A tab is 534 / 4 = 133.5 wide here.
  float right = bar.x;
  for (const std::string& tab : kTabs) {
    const engine::Rect r = Object(tab).GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(r.width, (540 - 6) / 4.0f) << tab;
    EXPECT_GE(r.x, right) << tab << " overlaps the one before";
    EXPECT_GE(r.y, bar.y) << tab;
    EXPECT_LE(r.y + r.height, bar.y + bar.height) << tab;
    right = r.x + r.width;
  }
  EXPECT_LE(right, bar.x + bar.width);
}

// The battlefield is drawn by the world beneath the interface; only texts
// and see-through pictures may lie over it.
TEST_F(InterfaceShellTest, NothingOpaqueCoversTheBattlefield) {
  Begin();
  std::vector<std::string> covering;
  std::function<void(GameObject&)> visit = [&](GameObject& object) {
    // An inactive object takes its children with it, so the closed settings window is left out.
    // Hidden panels stay active and are visited: only the picture's own alpha counts, not its
    // group's.
    if (!object.activeInHierarchy()) return;
    const auto* image = object.GetComponent<engine::Image>();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (image != nullptr && rect != nullptr && image->enabled() && image->color.a > 0) {
      const engine::Rect r = rect->ScreenRect();
      // True for a rectangle that reaches into the band from 110 to 520. Touching an edge does not
      // count: one from 100 to 110 passes, one from 100 to 111 is reported.
      if (r.y < 520 && r.y + r.height > 110) covering.push_back(object.name());
    }
    for (const auto& child : object.children()) visit(*child);
  };
  visit(*canvas);
  std::string names;
  for (const std::string& name : covering) names += name + " ";
  EXPECT_EQ(names, "");
}

TEST_F(InterfaceShellTest, TheScreenContainerTakesTheCameraAndStandsBeforeTheBattlefield) {
  Begin();
  const auto& container = *Object("ScreenContainer").GetComponent<game::ScreenContainer>();
  EXPECT_EQ(container.cam, camera);
  EXPECT_FLOAT_EQ(container.width, 6.5f);
  EXPECT_EQ(container.gameObject().WorldPosition(), (engine::Vector3{0, 1, -0.5f}));
}

TEST_F(InterfaceShellTest, EverySpriteAndClipItNamesIsInTheContent) {
  Begin();
  std::vector<std::string> paths = {
      Object("mainMusic").GetComponent<engine::AudioSource>()->clip,
      Object("bottomButtons").GetComponent<game::SelectionHighlight>()->selected,
      Object("bottomButtons").GetComponent<game::SelectionHighlight>()->notSelected};
  const auto& sounds = game::AudioManager::Instance(test.engine())->sound;
  paths.insert(paths.end(), sounds.begin(), sounds.end());
  // Unlike the battlefield check, this walk does not stop at inactive objects, so the closed
  // settings window's sprites are checked as well. A picture without a sprite is skipped.
  std::function<void(GameObject&)> visit = [&](GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    if (image != nullptr && !image->sprite.empty()) paths.push_back(image->sprite);
    for (const auto& child : object.children()) visit(*child);
  };
  visit(*canvas);
  EXPECT_GE(paths.size(), 15u);
  for (const std::string& path : paths)
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::path(GROVEWARDEN_CONTENT_DIR) / path))
        << path;
}

TEST(InterfaceShell, AuthoredIntoARunningSceneTheMusicStillPlays) {
  testing_support::TestEngine test;
  // Built straight into the scene the engine already has, without LoadScene. The count of 1 below
  // also shows that the music was not started twice.
  game::BuildInterfaceShell(test.scene());
  test.engine().Frame(1.0f / 60);
  const auto& track = *test.engine().Find("mainMusic")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(test.audio().IsLooping(track));
  EXPECT_EQ(test.audio().CountOf(game::shell::kMusicClip), 1);
}

}  // namespace
