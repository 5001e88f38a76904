/*
 * Checks the errors raised when content holds a number that does not fit or when a content file
 * cannot be loaded. Numbers are tested at two stages: reading a parsed value into a narrower type,
 * and loading text whose number is too large even for a double. In both, the message must name the
 * file and the place within it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "core/ContentNode.h"
#include "support/TestEngine.h"

namespace {

using game::ContentError;
using game::ContentNode;
using nlohmann::json;

// Returns the message of the ContentError, or an empty string if the read succeeded.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

TEST(ContentNode, ANumberBeyondWhatItsFieldHoldsIsNamedTooLargeOrTooSmall) {
  struct Case {
    json value;
    std::function<void(const ContentNode&)> read;
    std::string problem;
  };
  // The readers drop the value, as only the error matters here.
  const auto integer = [](const ContentNode& n) { n.Integer(); };
  const auto stacks = [](const ContentNode& n) { n.IntegerAtLeast(0); };
  const auto number = [](const ContentNode& n) { n.Float(); };
  const auto speed = [](const ContentNode& n) { n.FloatAtLeast(0.01); };
  // The whole number 1e300 is refused by Integer for being stored as floating point, before any
  // talk of range. For -1e300 both the floor of 0.01 and the float range are broken, and the floor
  // is the one named.
  const Case cases[] = {
      // Unsigned 64-bit numbers that would wrap round to -1 and to 0.
      {std::numeric_limits<std::uint64_t>::max(), integer,
       "is too large: at most 2147483647, is 18446744073709551615"},
      {std::uint64_t{1} << 32, integer, "is too large: at most 2147483647, is 4294967296"},
      {std::uint64_t{1} << 32, stacks, "is too large: at most 2147483647, is 4294967296"},
      {std::uint64_t{2147483648}, integer, "is too large: at most 2147483647, is 2147483648"},
      {std::int64_t{-2147483649}, integer, "is too small: at least -2147483648, is -2147483649"},
      {1e300, integer, "expected a whole number, found 1e+300"},
      {2.5, integer, "expected a whole number, found 2.5"},
      {-1, stacks, "must be at least 0, is -1"},
      {1e300, number, "is too large: at most 3.40282e+38, is 1e+300"},
      {-1e39, number, "is too small: at least -3.40282e+38, is -1e+39"},
      {1e300, speed, "is too large: at most 3.40282e+38, is 1e+300"},
      {-1e300, speed, "must be at least 0.01, is -1e+300"},
  };
  for (const Case& c : cases) {
    const ContentNode node(c.value, "content/battle/hero.json", "stats.health");
    EXPECT_EQ(ErrorOf([&] { c.read(node); }),
              "content/battle/hero.json: stats.health: " + c.problem)
        << c.value.dump();
  }

  const auto at = [](json value) {
    return ContentNode(value, "content/items/equipment.json", "x");
  };
  // The accepted values sit right at the limits: 2147483647 passes where 2147483648 failed above,
  // and -2147483648 passes where -2147483649 failed.
  EXPECT_EQ(at(std::uint64_t{2147483647}).Integer(), 2147483647);
  EXPECT_EQ(at(std::int64_t{-2147483648}).Integer(), -2147483648);
  EXPECT_EQ(at(0).IntegerAtLeast(0), 0);
  EXPECT_EQ(at(3.4e38).Float(), 3.4e38f);
  // The minimum itself is allowed. As a float, 0.01 is slightly less than the double 0.01, so
  // comparing after the conversion could refuse it.
  EXPECT_EQ(at(0.01).FloatAtLeast(0.01), 0.01f);
}

TEST(ContentNode, AFolderWhereAFileBelongsIsSaidToBeOne) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "hero.json");
  // The first argument is the path on disk, the second the name shown in messages, so the
  // temporary folder never appears in them.
  EXPECT_EQ(
      ErrorOf([&] { ContentNode::Load(folder.path() / "hero.json", "content/battle/hero.json"); }),
      "content/battle/hero.json: is a folder, not a file");
  EXPECT_EQ(
      ErrorOf([&] { ContentNode::Load(folder.path() / "none.json", "content/battle/none.json"); }),
      "content/battle/none.json: cannot be read");
}

TEST(ContentNode, ANumberTooLargeToHoldIsAContentErrorNamingWhereItStands) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A double ends near 1.8e308, so 2E+308 is only just too large. The number is quoted as spelled
  // in the text, and positions count from zero: grid[1][1] is the 4th number of the grid.
  const Case cases[] = {
      {R"({"stages": [{"health": 1}, {"name": "b", "health": 1e400}]})",
       "content/tiny.json: stages[1].health: the number 1e400 is too large to hold"},
      {R"({"rate": -1e999})", "content/tiny.json: rate: the number -1e999 is too large to hold"},
      {R"({"grid": [[1, 2], [3, 2E+308]], "after": 1})",
       "content/tiny.json: grid[1][1]: the number 2E+308 is too large to hold"},
  };
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "tiny.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file, std::ios::binary) << c.json;
    try {
      (void)game::ContentNode::Load(file, "content/tiny.json");
      ADD_FAILURE() << "loaded";
    } catch (const game::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
