/*
 * Loads an intro description from a temporary content folder and compares the error text with the
 * expected one. The fixture builds a valid folder and document, each case changes one value in a
 * copy, and ErrorOfLoading writes the file and runs the loader on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/ContentNode.h"
#include "intro/IntroContent.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An intro of one message whose seed and both clips use one real sprite.
class IntroContentFiles : public ::testing::Test {
 protected:
  IntroContentFiles() {
    fs::create_directories(folder.path() / "intro");
    fs::create_directories(folder.path() / "sprites");
    fs::copy_file(fs::path(GROVEWARDEN_CONTENT_DIR) / "sprites" / "intro" / "spark.png",
                  folder.path() / "sprites" / "seed.png");
    // Has the right extension but holds just three letters, so a check of the name alone would
    // accept it.
    std::ofstream(folder.path() / "sprites" / "junk.png") << "png";
    const json clip = {
        {"name", "seedAwaken"}, {"frameDuration", 0.1}, {"frames", {"sprites/seed.png"}}};
    intro = {{"title", {{"topFadeSpeed", 0.6}, {"bottomFade", 1.2}}},
             {"messages", {"Wake."}},
             {"seed",
              {{"sprite", "sprites/seed.png"},
               {"particle", "sprites/seed.png"},
               {"clips", {clip, clip}}}}};
  }
  std::string ErrorOfLoading() {
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before Load reads it.
    std::ofstream(folder.path() / "intro" / "intro.json") << intro.dump();
    try {
      game::IntroContent::Load(folder.path());
    } catch (const game::ContentError& e) {
      return e.what();
    }
    // An empty text means that loading succeeded, which is what the first, unchanged case expects.
    return "";
  }

  testing_support::TempFolder folder;
  json intro;
};

TEST_F(IntroContentFiles, SpritesMustBePicturesInsideTheFolderAndSpeedsMustFitAFloat) {
  const struct {
    std::function<void(json&)> breakIt;
    std::string message;
  } cases[] = {
      {[](json&) {}, ""},
      {[](json& j) { j["seed"]["particle"] = "/etc/passwd"; },
       "content/intro/intro.json: seed.particle: sprite path /etc/passwd must be relative to "
       "content/"},
      {[](json& j) { j["seed"]["clips"][1]["frames"][0] = "sprites/junk.png"; },
       "content/intro/intro.json: seed.clips[1].frames[0]: sprite file sprites/junk.png is not a "
       "PNG image"},
      {[](json& j) { j["title"]["topFadeSpeed"] = 1e300; },
       "content/intro/intro.json: title.topFadeSpeed: is too large: at most 3.40282e+38, is "
       "1e+300"},
  };
  // Each case starts again from this copy; otherwise an earlier fault would still be there and
  // could be the one reported.
  const json good = intro;
  for (const auto& c : cases) {
    intro = good;
    c.breakIt(intro);
    EXPECT_EQ(ErrorOfLoading(), c.message);
  }
}

}  // namespace
