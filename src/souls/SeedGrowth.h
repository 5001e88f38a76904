#pragma once

#include <string_view>

#include "platform/Component.h"

namespace game {

// A seed that sprouts where it lands: it starts at nothing and swells at
// growthRate a second of game time until it reaches maxSize, flat in depth.
class SeedGrowth : public engine::ComponentOf<SeedGrowth> {
 public:
  static constexpr std::string_view kTypeName = "SeedGrowth";

  float growthRate = 0;  // authored: scale gained a second
  float currentSize = 0;
  float maxSize = 0.15f;

  // Shrinks the seed to nothing before it is first drawn.
  void Start() override;
  void Update() override;
};

}  // namespace game
