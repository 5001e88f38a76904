/*
 * Plays more clips than the recorder keeps and checks that its list forgets old plays while its
 * counts do not.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/AudioSource.h"
#include "support/TestEngine.h"

namespace {

TEST(RecordingAudio, KeepsTheMostRecentPlaysButCountsEveryOne) {
  testing_support::TestEngine test;
  auto& speaker = test.scene().CreateObject("speaker").AddComponent<engine::AudioSource>();
  // With the last clip this makes 11 plays over the limit, so the list must drop 11 hits to stay
  // at its size.
  const int hits = static_cast<int>(engine::RecordingAudio::kKeptPlays) + 10;
  for (int i = 0; i < hits; ++i) speaker.PlayOneShot("audio/hit.wav");
  speaker.PlayOneShot("audio/last.wav");

  EXPECT_EQ(test.audio().CountOf("audio/hit.wav"), hits);
  EXPECT_EQ(test.audio().CountOf("audio/last.wav"), 1);
  EXPECT_EQ(test.audio().CountOf("audio/never.wav"), 0);
  ASSERT_EQ(test.audio().plays().size(), engine::RecordingAudio::kKeptPlays);
  EXPECT_EQ(test.audio().plays().back().clip, "audio/last.wav");
  EXPECT_EQ(test.audio().plays().front().source, "speaker");
}

}  // namespace
