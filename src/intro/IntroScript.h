#pragma once

#include <string>
#include <vector>

#include "intro/ProgressSceneLoader.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationPlayer.h"
#include "platform/Component.h"
#include "platform/Text.h"

namespace game {

// The typed intro: messages appear one character at a time and move on at
// each tap; the seed shows from the fourth message, two more taps play its
// animations, and a last tap records the intro as watched and loads the game.
// While it waits for a tap, the tap hint says so.
class IntroScript : public engine::ComponentOf<IntroScript> {
 public:
  static constexpr std::string_view kTypeName = "IntroScript";

  engine::GameObject* seed = nullptr;
  engine::GameObject* particle = nullptr;
  engine::AnimationPlayer* seedAnim = nullptr;
  std::vector<engine::AnimationClip> animClips;  // clip 0 and clip 1: the seed's animations
  std::vector<std::string> messages;
  std::vector<engine::Text*> textMessages;  // message i is typed into field i
  ProgressSceneLoader* progressSceneLoader = nullptr;
  engine::GameObject* tapHint = nullptr;  // shown exactly while tapAvailable
  int messageIndex = 0;
  int seedTapIndex = 0;
  bool tapAvailable = false;

  // A tap anywhere on the intro screen.
  void ScreenTapped();

  // Hides the tap hint and begins the messages.
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static constexpr double kOpeningPause = 1.0;
  static constexpr double kCharacterInterval = 0.2;
  static constexpr double kPauseAfterMessage = 0.5;
  static constexpr double kSeedAnimationPause = 1.5;
  static constexpr int kMessageThatShowsTheSeed = 3;

  engine::Routine BeginMessages();
  engine::Routine DisplayMessage();
  engine::Routine PlaySeedAnimation(int clip);
  void SetTapAvailable(bool available);
};

// Splits UTF-8 text into its characters, so typing never shows half of one.
std::vector<std::string> SplitCharacters(const std::string& text);

}  // namespace game
