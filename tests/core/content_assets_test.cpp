/*
 * Checks how references to sprites and sounds are resolved against a content folder, and how bad
 * ones are reported. Each test gets a temporary folder with a small content tree, and a reference
 * is wrapped in a node that knows which file and field it came from. A rejected reference throws a
 * ContentError, and most tests compare its whole text, so the wording and the order of the checks
 * are fixed here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/ContentAssets.h"
#include "core/ContentNode.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using game::ContentAssets;
using game::ContentError;
using game::ContentNode;

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
// IHDR chunks with the right checksum, for headers that are wrong only in
// what they say.
const std::string kZeroWide(
    "\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x00\x00\x00\x00\x01\x08\x06\x00\x00\x00\xf0\xd7"
    "\xaf\xb7",
    25);
// The explicit length keeps the zero bytes; without it the string would end at the first of them.
const std::string kDepthThree(
    "\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x03\x06\x00\x00\x00\x68\xc5"
    "\xf5\x98",
    25);

// A content folder with one real sprite, and a real one just outside it.
class ContentAssetsTest : public ::testing::Test {
 protected:
  ContentAssetsTest() {
    fs::create_directories(content / "sprites");
    fs::create_directories(content / "audio");
    const fs::path real =
        fs::path(GROVEWARDEN_CONTENT_DIR) / "sprites" / "items" / "belt_default.png";
    fs::copy_file(real, content / "sprites" / "good.png");
    // The same valid picture lies outside, so a refusal can only be due to its place.
    fs::copy_file(real, folder.path() / "outside.png");
    // Four bytes are no complete sound, so this file would fail if Sound tried to parse it.
    std::ofstream(content / "audio" / "tap.wav") << "RIFF";
  }
  // Binary mode keeps the line-ending bytes of the PNG signature unchanged on every platform. An
  // existing file of that name is replaced.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(content / "sprites" / name, std::ios::binary) << bytes;
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(content / "sprites" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The file and field given here form the start of every expected message; neither has to exist
  // on disk.
  static ContentNode Node(const std::string& path) {
    return ContentNode(path, "content/items/equipment.json", "equipment[0].icon");
  }
  // An empty result means the sprite was accepted. Other exception types are not caught and fail
  // the test.
  std::string SpriteError(const std::string& path) {
    try {
      ContentAssets(content).Sprite(Node(path));
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }

  testing_support::TempFolder folder;
  // Must stay declared after folder, since members are initialised in order of declaration and
  // this one reads folder's path.
  fs::path content = folder.path() / "content";
};

TEST_F(ContentAssetsTest, AReferenceInsideTheFolderToAPngOrAnyFileIsKeptAsWritten) {
  EXPECT_EQ(ContentAssets(content).Sprite(Node("sprites/good.png")), "sprites/good.png");
  // The path steps out of sprites and back in, never leaving content, and comes back without being
  // normalised.
  EXPECT_EQ(ContentAssets(content).Sprite(Node("sprites/../sprites/good.png")),
            "sprites/../sprites/good.png");
  EXPECT_EQ(ContentAssets(content).Sound(Node("audio/tap.wav")), "audio/tap.wav")
      << "a sound is only found, not read";
}

TEST_F(ContentAssetsTest, APathOutOfTheFolderIsBrokenEvenWhenItNamesAPicture) {
  struct Case {
    std::string path;
    std::string problem;
  };
  // An absolute path gets a message of its own, apart from the one for paths that climb out with
  // dots.
  const std::string outside = (folder.path() / "outside.png").string();
  const Case cases[] = {
      {"../outside.png", "sprite path ../outside.png leads outside content/"},
      {"sprites/../../outside.png", "sprite path sprites/../../outside.png leads outside content/"},
      {outside, "sprite path " + outside + " must be relative to content/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpriteError(c.path), "content/items/equipment.json: equipment[0].icon: " + c.problem);

  try {
    ContentAssets(content).Sound(Node("../../../../../../../../etc/passwd"));
    ADD_FAILURE() << "a sound outside the folder loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("sound path ../../../../../../../../etc/passwd leads "
                                         "outside content/"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(ContentAssetsTest, ASpriteMustBeginAsAPngImageDoes) {
  const std::string good = Bytes("good.png");
  // These 33 bytes are the 8 of the signature and the 25 of the header chunk.
  std::string damaged = good.substr(0, 33);
  // After 8 bytes of signature, 4 of length and 4 of chunk name, the width fills bytes 16 to 19,
  // so this flips its lowest bit.
  damaged[19] ^= 0x01;  // the width, under an unchanged checksum
  // The cases get further into the header as they go. The IDAT one keeps the real data and
  // checksum and swaps only the chunk name; the checksum no longer fits either, yet the name is
  // what must be reported.
  const struct {
    std::string bytes;
    std::string problem;
  } cases[] = {
      {"", "is empty"},
      {"png", "is not a PNG image"},
      {"GIF89a", "is not a PNG image"},
      {kSignature, "ends inside its PNG header"},
      {good.substr(0, 20), "ends inside its PNG header"},
      {kSignature + std::string("\x00\x00\x00\x0d", 4) + "IDAT" + good.substr(16, 17),
       "does not start with a PNG header (IHDR)"},
      {damaged, "has a damaged PNG header"},
      {kSignature + kZeroWide, "has a PNG header of 0 x 1 pixels"},
      {kSignature + kDepthThree, "has a PNG header of bit depth 3 for colour type 6"},
  };
  for (const auto& c : cases) {
    // Every case overwrites the same file, and SpriteError builds a new ContentAssets each time,
    // so no earlier result can carry over.
    Write("broken.png", c.bytes);
    EXPECT_EQ(SpriteError("sprites/broken.png"),
              "content/items/equipment.json: equipment[0].icon: sprite file sprites/broken.png " +
                  c.problem);
  }
  Write("header_only.png", good.substr(0, 33));
  EXPECT_EQ(SpriteError("sprites/header_only.png"), "") << "the pixels are not read";
  EXPECT_EQ(SpriteError("sprites/none.png"),
            "content/items/equipment.json: equipment[0].icon: no sprite file sprites/none.png");
  // A folder with a picture's name counts as a missing file.
  fs::create_directory(content / "sprites" / "folder.png");
  EXPECT_EQ(SpriteError("sprites/folder.png"),
            "content/items/equipment.json: equipment[0].icon: no sprite file sprites/folder.png");
}

}  // namespace
