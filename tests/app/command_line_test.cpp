/*
 * Checks which texts app::ParseWindowSize turns into a width and height and which it answers with
 * nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, AWindowSizeIsTwoWholeNumbersAroundAnX) {
  using Size = std::optional<std::pair<int, int>>;
  // The refused rows cover a zero or negative side, a missing part, a capital X, a third number
  // and a side of 99999.
  const std::pair<const char*, Size> cases[] = {
      {"405x720", std::pair{405, 720}}, {"1080x1920", std::pair{1080, 1920}},
      {"1x1", std::pair{1, 1}},         {"0x960", std::nullopt},
      {"540x", std::nullopt},           {"540", std::nullopt},
      {"540X960", std::nullopt},        {"-5x960", std::nullopt},
      {"540x960x2", std::nullopt},      {"99999x960", std::nullopt},
  };
  for (const auto& [text, size] : cases) EXPECT_EQ(app::ParseWindowSize(text), size) << text;
}

}  // namespace
