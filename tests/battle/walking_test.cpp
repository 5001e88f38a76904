#include "battle/Walking.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

// The distance stands in for the library's hypot, whose results the fights'
// timing was measured with; it must agree to the bit.
TEST(FlatDistance, AgreesWithTheLibrarysHypotToTheBit) {
  const float inf = std::numeric_limits<float>::infinity();
  const float edges[] = {0.0f, -0.0f, 1e-45f, 1e-38f, 0.3f, 1.0f, 3.0f, 4.0f, 1e19f, 3e38f, inf};
  for (float x : edges)
    for (float y : edges)
      EXPECT_EQ(std::bit_cast<uint32_t>(game::FlatDistance({x, y, 0}, {0, 0, 5})),
                std::bit_cast<uint32_t>(std::hypot(x, y)))
          << x << ", " << y;

  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
  for (int i = 0; i < 100000; ++i) {
    const engine::Vector3 a{coordinate(random), coordinate(random), 0};
    const engine::Vector3 b{coordinate(random), coordinate(random), 0};
    ASSERT_EQ(std::bit_cast<uint32_t>(game::FlatDistance(a, b)),
              std::bit_cast<uint32_t>(std::hypot(a.x - b.x, a.y - b.y)))
        << a.x << " " << a.y << " " << b.x << " " << b.y;
  }
}

}  // namespace
