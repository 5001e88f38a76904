/*
 * Turns intro.json into one IntroContent: fade rates, messages, and the seed's sprites and clips,
 * with sprite names passed through ContentAssets. The value is returned only after the last clip
 * is read, so a ContentError leaves the caller nothing half filled.
 */
#include "intro/IntroContent.h"

#include "core/ContentAssets.h"
#include "core/ContentNode.h"

namespace game {
namespace {

constexpr int kSeedClipCount = 2;

}  // namespace

IntroContent IntroContent::Load(const std::filesystem::path& contentDir) {
  const ContentNode root =
      ContentNode::Load(contentDir / "intro" / "intro.json", "content/intro/intro.json");
  const ContentAssets assets(contentDir);
  IntroContent content;
  const ContentNode title = root["title"];
  // A rate of zero would never finish the fade that opens the title to taps; at 0.01 the top
  // overlay takes 100 seconds.
  content.topFadeSpeed = title["topFadeSpeed"].FloatAtLeast(0.01);
  content.bottomFade = title["bottomFade"].FloatAtLeast(0.01);

  for (const ContentNode& message : root["messages"].NonEmptyArray())
    content.messages.push_back(message.String());

  const ContentNode seed = root["seed"];
  content.seedSprite = assets.Sprite(seed["sprite"]);
  content.particleSprite = assets.Sprite(seed["particle"]);
  const std::vector<ContentNode> clips = seed["clips"].Array();
  // The first seed tap plays clip 0 and the second clip 1, so file order is play order.
  if (clips.size() != kSeedClipCount) seed["clips"].Fail("must hold exactly two clips");
  for (const ContentNode& clip : clips) {
    engine::AnimationClip loaded;
    loaded.name = clip["name"].Name();
    loaded.frameDuration = clip["frameDuration"].FloatAtLeast(0.01);
    loaded.loop = false;
    for (const ContentNode& frame : clip["frames"].NonEmptyArray())
      loaded.frames.push_back(assets.Sprite(frame));
    content.seedClips.push_back(std::move(loaded));
  }
  return content;
}

}  // namespace game
