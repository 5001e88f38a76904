/*
 * Starts the game as a child process and judges it by what it leaves outside: exit status, printed
 * JSON lines, messages on the error stream and the screenshot. A test that needs a script writes
 * it into a temporary folder first, then starts the game on it. Processes started through Args
 * within one test share a data folder, which lets one test set two games against each other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/sdl/ImageFile.h"
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

namespace {

using testing_support::ChildProcess;

// Tests play no sound, even where a sound card is.
const std::vector<std::string> kQuiet = {"SDL_AUDIODRIVER=dummy"};

class WindowMode : public ::testing::Test {
 protected:
  // The data folder is the same for every call within a test, so two processes started with these
  // arguments meet on the same saves.
  std::vector<std::string> Args(std::vector<std::string> more) const {
    more.insert(more.end(), {"--data-dir", (folder.path() / "data").string()});
    return more;
  }
  std::filesystem::path File(const std::string& name) const { return folder.path() / name; }

  // A script that plays the title's fade and prints both overlays, so a
  // test can check they are gone before it reads the picture taken after it.
  std::filesystem::path TitleShownScript() const {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game is started on it. Three seconds of frames cover the fade.
    std::ofstream(File("title.script")) << "run 3\nprint canvas/topPanel\n"
                                        << "print canvas/bottomPanel\n";
    return File("title.script");
  }

  // The opacities of the overlays the script printed.
  static std::vector<float> OverlayAlphas(const std::string& printed) {
    // One JSON object per line, in the order the script prints them; index 3 of the colour is its
    // alpha. A line that is not JSON throws and fails the test.
    std::vector<float> alphas;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
      alphas.push_back(nlohmann::json::parse(line)["image"]["color"][3].get<float>());
    return alphas;
  }

  testing_support::TempFolder folder;
};

TEST_F(WindowMode, TheFirstScreenshotShowsText) {
  // The title fades in over its first seconds of game time; the picture is
  // taken once the script's frames have played the fade to its end, however
  // long the machine takes to draw them.
  ChildProcess game(folder.path(),
                    Args({"--script", TitleShownScript(), "--screenshot", File("shot.png")}),
                    kQuiet);
  ASSERT_TRUE(game.started());
  ASSERT_EQ(game.Wait(), 0) << game.err();
  EXPECT_NE(game.err().find("the application quit"), std::string::npos) << game.err();
  const std::vector<float> overlays = OverlayAlphas(game.out());
  ASSERT_EQ(overlays.size(), 2u) << game.out();
  for (const float alpha : overlays) ASSERT_LE(alpha, 0.0f) << "the title is still fading in";

  std::string error;
  const auto image = engine::sdl::ReadImageFile(File("shot.png"), error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  const std::set<std::uint32_t> colours(image->argb.begin(), image->argb.end());
  EXPECT_GT(colours.size(), 16u) << "a blank or flat screen";
  // Glyphs are drawn with soft edges: text leaves many bright pixels.
  int bright = 0;
  // The pixel is ARGB, so the shifts take red, green and blue, whose sum runs from 0 to 765. Three
  // times 200 is 600 and counts as bright, three times 128 is 384 and does not.
  for (std::uint32_t pixel : image->argb)
    if (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) > 450) ++bright;
  EXPECT_GT(bright, 200);
}

// The first object in scene order with a button, else with a rectangle:
// whatever the start scene holds, there is something to tap.
std::string SomethingToTap(const nlohmann::json& dump) {
  std::string withRect;
  // Depth first, parent before children, giving a path such as canvas/topPanel. An empty string
  // means no button in this branch.
  std::function<std::string(const nlohmann::json&, const std::string&)> walk =
      [&](const nlohmann::json& object, const std::string& path) -> std::string {
    const std::string here = path.empty() ? object["name"].get<std::string>()
                                          : path + "/" + object["name"].get<std::string>();
    const auto& components = object["components"];
    // An inactive object is no candidate itself, but its children are still searched. A button
    // ends the search at once; a rectangle is only noted, and only the first one.
    if (object["active"].get<bool>()) {
      for (const auto& c : components)
        if (c == "Button") return here;
      for (const auto& c : components)
        if (c == "RectTransform" && withRect.empty()) withRect = here;
    }
    if (object.contains("children"))
      for (const auto& child : object["children"])
        if (std::string found = walk(child, here); !found.empty()) return found;
    return "";
  };
  for (const auto& root : dump["roots"])
    if (std::string found = walk(root, ""); !found.empty()) return found;
  return withRect;
}

TEST_F(WindowMode, AScriptTapsAndReportsWithFramesOfTheRealLoop) {
  std::ofstream(File("dump.script")) << "dump\n";
  // Finds the target without a window, on a data folder of its own, so the windowed game below
  // still begins on a fresh one.
  ChildProcess headless(folder.path(),
                        {"script", File("dump.script"), "--data-dir", File("headless").string()});
  ASSERT_EQ(headless.Wait(), 0) << headless.err();
  const std::string target = SomethingToTap(nlohmann::json::parse(headless.out()));
  ASSERT_FALSE(target.empty()) << headless.out();

  // Only print and state write to the output, which is why two lines are read back. The two runs
  // of 0.5 make up the second that the process must last at least.
  std::ofstream(File("tap.script")) << "# frames of the window's loop\n"
                                    << "run 0.5\n"
                                    << "print " << target << "\n"
                                    << "tap " << target << "\n"
                                    << "run 0.5\n"
                                    << "state\n";
  ChildProcess game(folder.path(),
                    Args({"--script", File("tap.script"), "--screenshot", File("shot.png")}),
                    kQuiet);
  ASSERT_EQ(game.Wait(), 0) << game.err();
  EXPECT_GE(game.seconds(), 1.0) << "a second of script frames takes a second";
  std::istringstream lines(game.out());
  std::string printed;
  std::string state;
  ASSERT_TRUE(std::getline(lines, printed) && std::getline(lines, state)) << game.out();
  EXPECT_EQ(nlohmann::json::parse(printed)["path"], target);
  EXPECT_TRUE(nlohmann::json::parse(state).is_object()) << state;
  EXPECT_TRUE(std::filesystem::exists(File("shot.png")));
}

TEST_F(WindowMode, ATapOnTheTitleOnceItIsReadyLeadsIntoTheIntro) {
  // The first tap comes at 0.5 seconds and leaves scene 0 in place. The second comes at 0.5 + 0.5
  // + 2.5 = 3.5 seconds and has led to scene 1 when the state is printed half a second later.
  std::ofstream(File("title.script")) << "run 0.5\ntap tapCanvas\nrun 0.5\nstate scene\n"
                                      << "run 2.5\ntap tapCanvas\nrun 0.5\nstate scene\n";
  ChildProcess game(folder.path(),
                    Args({"--script", File("title.script"), "--screenshot", File("shot.png")}),
                    kQuiet);
  ASSERT_EQ(game.Wait(), 0) << game.err();
  EXPECT_EQ(game.out(), "{\"scene\":0}\n{\"scene\":1}\n") << "the early tap is ignored";
}

TEST_F(WindowMode, AScriptLineThatCannotRunStopsWithStatusTwo) {
  std::ofstream(File("bad.script")) << "frame 0.05\njump\n";
  ChildProcess game(folder.path(), Args({"--script", File("bad.script")}), kQuiet);
  EXPECT_EQ(game.Wait(), 2);
  EXPECT_NE(game.err().find("bad.script:2: unknown command 'jump'"), std::string::npos)
      << game.err();
}

TEST_F(WindowMode, ClosingTheWindowRunsTheQuitCalls) {
  // The script's line comes out once the window's loop runs, which is when
  // the game has taken over the signals; the game plays on after it.
  std::ofstream(File("open.script")) << "frame 0.02\nprint canvas\n";
  // The second round starts on the data folder of the first, so the first game must also have
  // given it up on quitting.
  for (int signal : {SIGTERM, SIGINT}) {
    ChildProcess game(folder.path(), Args({"--script", File("open.script")}), kQuiet);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (game.out().empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(game.out().empty()) << "the window never opened\n" << game.err();
    // A signal sent before the game handles it would end the process by default, with no status 0
    // and no quit message.
    game.Signal(signal);
    EXPECT_EQ(game.Wait(std::chrono::seconds(10)), 0) << strsignal(signal) << "\n" << game.err();
    EXPECT_NE(game.err().find("info: the application quit"), std::string::npos) << game.err();
  }
}

TEST_F(WindowMode, ASecondGameOnAFolderInUseSaysSoAndStops) {
  ChildProcess first(folder.path(), Args({}), kQuiet);
  // Gives the first game time to create the data folder and claim it; listing the folder would
  // throw if it did not exist.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const std::filesystem::path data = folder.path() / "data";
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    names.insert(entry.path().filename());
  const std::filesystem::path elsewhere = folder.path() / "second";
  std::filesystem::create_directories(elsewhere);
  // Its working folder differs, but Args names the same data folder, and the refusal goes by that.
  // The names before and after are compared to show that the refused start adds no file.
  ChildProcess second(elsewhere, Args({}), kQuiet);
  EXPECT_EQ(second.Wait(std::chrono::seconds(10)), 1);
  EXPECT_EQ(second.err(), "grovewarden: " + data.string() +
                              ": the game is running on this folder: close it first\n");
  std::set<std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    after.insert(entry.path().filename());
  EXPECT_EQ(after, names);
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(std::chrono::seconds(10)), 0) << first.err();
}

TEST_F(WindowMode, AFontThatCannotBeUsedStopsTheStartNamingIt) {
  std::ofstream(File("notes.ttf")) << "not a font at all";
  // One path that does not exist and one file that exists but holds no font; the message must name
  // the path in both cases.
  for (const std::string& font : {File("missing.ttf").string(), File("notes.ttf").string()}) {
    ChildProcess game(folder.path(), Args({"--font", font}), kQuiet);
    EXPECT_EQ(game.Wait(), 1) << font;
    EXPECT_NE(game.err().find(font), std::string::npos) << game.err();
  }
}

TEST_F(WindowMode, WithoutADisplayTheStartFailsSayingWhichDriverSdlFellBackTo) {
  struct Case {
    std::string display;
    std::vector<std::string> said;
  };
  // No display at all; and one named that nothing serves.
  const Case cases[] = {
      {"", {"no display to open the window on", "SDL chose its 'offscreen' driver"}},
      {":987",
       {"the display cannot be opened (DISPLAY=':987'", "SDL chose its 'offscreen' driver",
        "its x11 driver says: "}},
  };
  for (const Case& c : cases) {
    ChildProcess game(
        folder.path(), Args({}),
        {"DISPLAY=" + c.display, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(game.Wait(std::chrono::seconds(10)), 1) << c.display;
    for (const std::string& words : c.said)
      EXPECT_NE(game.err().find(words), std::string::npos) << game.err();
  }
}

TEST_F(WindowMode, WithoutASoundDeviceTheGamePlaysSilently) {
  ChildProcess game(folder.path(), Args({"--screenshot", File("shot.png"), "--after", "0.3"}),
                    {"SDL_AUDIODRIVER=no-such-driver"});
  // A missing sound driver costs a warning, not the start: the status is still 0 and the picture
  // is taken.
  ASSERT_EQ(game.Wait(), 0) << game.err();
  EXPECT_NE(game.err().find("warning: no sound"), std::string::npos) << game.err();
  EXPECT_TRUE(std::filesystem::exists(File("shot.png")));
}

TEST_F(WindowMode, TheSoundLibraryKeepsQuietAndAMissingCardIsOneLine) {
  // ALSA itself, as on a desktop without a card; with one, the sound opens.
  ChildProcess game(folder.path(), Args({"--screenshot", File("shot.png"), "--after", "0.3"}),
                    {"SDL_AUDIODRIVER=alsa"});
  ASSERT_EQ(game.Wait(), 0) << game.err();
  EXPECT_EQ(game.err().find("ALSA lib"), std::string::npos) << game.err();
  std::istringstream lines(game.err());
  // A line with both words counts once. At most one is allowed, not exactly one, because a machine
  // with a card may have nothing to report.
  int aboutSound = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.find("sound") != std::string::npos || line.find("audio") != std::string::npos)
      ++aboutSound;
  EXPECT_LE(aboutSound, 1) << game.err();
}

}  // namespace
