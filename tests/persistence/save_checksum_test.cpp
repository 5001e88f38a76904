#include <gtest/gtest.h>

#include "persistence/SaveChecksum.h"

namespace {

using game::SaveChecksum;

// The published values of the 64-bit xxHash, seed 0, over inputs that take
// each of its paths: the tail bytes, the four-byte step, the word step and
// the four lanes.
TEST(SaveChecksum, IsTheSixtyFourBitXxHash) {
  EXPECT_EQ(SaveChecksum::Text(SaveChecksum::Of("")), "ef46db3751d8e999");
  EXPECT_EQ(SaveChecksum::Text(SaveChecksum::Of("abc")), "44bc2cf5ad770999");
  EXPECT_EQ(SaveChecksum::Text(SaveChecksum::Of("Nobody inspects the spammish repetition")),
            "fbcea83c8a378bf1");
}

TEST(SaveChecksum, ASignedObjectClosesWithTheChecksumOfWhatComesBeforeIt) {
  const std::string signed_ = SaveChecksum::Signed("{\"a\":1}");
  const std::string body = "{\"a\":1";
  EXPECT_EQ(signed_,
            body + ",\"checksum\":\"" + SaveChecksum::Text(SaveChecksum::Of(body)) + "\"}\n");
}

}  // namespace
