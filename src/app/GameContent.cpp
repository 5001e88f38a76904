/*
 * Fills a fresh value from one folder, leaving battleTemplates null; if a loader throws, the
 * caller gets no half-loaded content.
 */
#include "app/GameContent.h"

namespace app {

GameContent GameContent::Load(const std::filesystem::path& contentDir) {
  GameContent content;
  content.intro = game::IntroContent::Load(contentDir);
  content.battle = game::BattleContent::Load(contentDir);
  content.items = game::ItemContent::Load(contentDir);
  return content;
}

std::filesystem::path GameContent::DefaultFolder() {
  return GROVEWARDEN_CONTENT_DIR;
}

}  // namespace app
