#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/ContentNode.h"
#include "support/TestEngine.h"

namespace {

TEST(ContentNode, ANumberTooLargeToHoldIsAContentErrorNamingWhereItStands) {
  struct Case {
    const char* json;
    const char* message;
  };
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
