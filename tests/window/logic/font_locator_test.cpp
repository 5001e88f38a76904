/*
 * Checks how the text fonts are found: a file the user chose is taken as it is or refused with an
 * error that names it, and otherwise the system's fonts are searched.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/FontLocator.h"
#include "support/TestEngine.h"

namespace {

using engine::sdl::LocateFonts;

TEST(FontLocator, AChosenFontMustBeReadable) {
  std::string error;
  EXPECT_FALSE(LocateFonts("/nowhere/at/all.ttf", error));
  EXPECT_NE(error.find("/nowhere/at/all.ttf"), std::string::npos) << error;

  testing_support::TempFolder folder;
  const auto file = folder.path() / "mine.ttf";
  // These bytes are no font: locating checks the file, not its contents.
  std::ofstream(file) << "font bytes";
  const auto found = LocateFonts(file.string(), error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(found->regular, file);
  EXPECT_TRUE(found->bold.empty()) << "bold is drawn from the chosen font";
}

// Needs DejaVu Sans installed on the machine that runs it.
TEST(FontLocator, FindsTheSystemsDejaVuSans) {
  std::string error;
  const auto found = LocateFonts("", error);
  ASSERT_TRUE(found) << error;
  EXPECT_NE(found->regular.filename().string().find("DejaVuSans"), std::string::npos)
      << found->regular;
  EXPECT_TRUE(std::filesystem::exists(found->regular));
}

}  // namespace
