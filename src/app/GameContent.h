#pragma once

#include <filesystem>
#include <memory>

#include "battle/BattleContent.h"
#include "battle/BattleTemplates.h"
#include "intro/IntroContent.h"
#include "items/ItemContent.h"

namespace app {

// Everything authored that the scenes are built from, loaded and checked
// once when the application starts.
struct GameContent {
  game::IntroContent intro;
  game::BattleContent battle;
  game::ItemContent items;
  // Made from `battle` by the session once the content has its place;
  // shared by every launch, since templates belong to no scene.
  std::unique_ptr<game::BattleTemplates> battleTemplates;

  // Throws game::ContentError naming the file, entry and field at fault.
  static GameContent Load(const std::filesystem::path& contentDir);
  // Where the content of this build lives.
  static std::filesystem::path DefaultFolder();
};

}  // namespace app
