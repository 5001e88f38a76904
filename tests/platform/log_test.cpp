/*
 * Writes five lines more than the log keeps and checks that the kept list stays bounded while the
 * error count and the sink take in every line.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, KeepsTheMostRecentLinesButCountsAndPassesOnEveryOne) {
  engine::Log log;
  int passedOn = 0;
  log.SetSink([&](engine::LogLevel, const std::string&) { ++passedOn; });
  const int written = static_cast<int>(engine::Log::kKeptEntries) + 5;
  for (int i = 0; i < written; ++i) {
    const std::string line = "line " + std::to_string(i);
    // Even numbers, starting at 0, are errors, so an odd total has one extra: 7 lines give (7 + 1)
    // / 2 = 4.
    if (i % 2 == 0) {
      log.Error(line);
    } else {
      log.Info(line);
    }
  }
  EXPECT_EQ(passedOn, written);
  EXPECT_EQ(log.ErrorCount(), (written + 1) / 2) << "dropped errors still count";
  ASSERT_EQ(log.Entries().size(), engine::Log::kKeptEntries);
  EXPECT_EQ(log.Entries().front().message, "line 5") << "the oldest lines go first";
  EXPECT_EQ(log.Entries().front().level, engine::LogLevel::Info);
  EXPECT_EQ(log.Entries().back().message, "line " + std::to_string(written - 1));
}

}  // namespace
