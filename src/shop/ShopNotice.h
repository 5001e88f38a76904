#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// A line over the bottom of the shop that answers a tap on a Buy button
// ("Bought Antler Helm", "Not enough ingots") and goes after a few seconds
// of real time.
class ShopNotice : public engine::ComponentOf<ShopNotice> {
 public:
  static constexpr std::string_view kTypeName = "ShopNotice";
  static constexpr float kSeconds = 2.5f;

  engine::GameObject* box = nullptr;  // shown while a message stands
  engine::Text* text = nullptr;

  // Shows `message` for kSeconds, in place of any message still standing.
  void Show(std::string message);
  // The message standing, or nullopt.
  std::optional<std::string> shown() const;

  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  float remaining_ = 0;
};

}  // namespace game
