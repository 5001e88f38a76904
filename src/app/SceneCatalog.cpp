/*
 * Ties each scene number to a name and a builder; the title and intro lambdas hold a reference to
 * the content, not a copy, so it has to be there whenever they run.
 */
#include "app/SceneCatalog.h"

#include "app/GameContent.h"
#include "app/GameScene.h"
#include "intro/IntroScene.h"
#include "intro/TitleScene.h"
#include "platform/Engine.h"

namespace app {

void RegisterScenes(engine::Engine& engine, const GameContent& content) {
  engine.RegisterScene(
      kTitleScene,
      {"title", {[&content](engine::Scene& s) { game::BuildTitleScene(s, content.intro); }}});
  engine.RegisterScene(
      kIntroScene,
      {"intro", {[&content](engine::Scene& s) { game::BuildIntroScene(s, content.intro); }}});
  engine.RegisterScene(kGameScene, GameSceneDefinition(content));
}

}  // namespace app
