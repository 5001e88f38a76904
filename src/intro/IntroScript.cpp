/*
 * Runs the intro as a chain of timed routines and taps. Start waits, then types message 0; a tap
 * counts only once a routine has finished its pause, and an accepted tap closes the gate before
 * the next routine starts, so two never type at once. With five messages, taps one to four bring
 * the rest, five and six play the clips, and the seventh loads the game.
 */
#include "intro/IntroScript.h"

#include "platform/Engine.h"

namespace game {
namespace {

constexpr int kGameScene = 2;

}  // namespace

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    // The lead byte gives the length: "é" is 0xC3 0xA9, so 0xC3 takes the two-byte branch. A byte
    // below 0xC0 stands alone.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // Text that ends inside a character yields the bytes that are left.
    length = std::min(length, text.size() - i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

void IntroScript::Start() {
  SetTapAvailable(tapAvailable);
  StartRoutine(BeginMessages());
}

void IntroScript::SetTapAvailable(bool available) {
  tapAvailable = available;
  if (tapHint != nullptr && tapHint->activeSelf() != available) tapHint->SetActive(available);
}

engine::Routine IntroScript::BeginMessages() {
  co_await engine::WaitSeconds{kOpeningPause};
  StartRoutine(DisplayMessage());
}

engine::Routine IntroScript::DisplayMessage() {
  const auto index = static_cast<std::size_t>(messageIndex);
  if (index >= messages.size() || index >= textMessages.size()) co_return;
  engine::Text& field = *textMessages[index];
  field.text.clear();
  for (const std::string& character : SplitCharacters(messages[index])) {
    field.text += character;
    co_await engine::WaitSeconds{kCharacterInterval};
  }
  // A message of ten characters takes 10 * 0.2 + 0.5 = 2.5 seconds before a tap counts.
  co_await engine::WaitSeconds{kPauseAfterMessage};
  SetTapAvailable(true);
}

engine::Routine IntroScript::PlaySeedAnimation(int clip) {
  if (seedAnim != nullptr && clip < static_cast<int>(animClips.size()))
    seedAnim->Play(animClips[static_cast<std::size_t>(clip)]);
  co_await engine::WaitSeconds{kSeedAnimationPause};
  SetTapAvailable(true);
}

void IntroScript::ScreenTapped() {
  if (!tapAvailable) return;
  SetTapAvailable(false);
  if (messageIndex < static_cast<int>(messages.size()) - 1) {
    ++messageIndex;
    if (messageIndex == kMessageThatShowsTheSeed) {
      if (seed != nullptr) seed->SetActive(true);
      if (particle != nullptr) particle->SetActive(true);
    }
    StartRoutine(DisplayMessage());
  } else if (seedTapIndex > 1) {
    // Stored before the load begins; the title screen checks only that the key exists.
    engine().preferences().SetString("introSceneWatched", "true");
    if (progressSceneLoader != nullptr) progressSceneLoader->LoadScene(kGameScene);
    gameObject().SetActive(false);
  } else {
    StartRoutine(PlaySeedAnimation(seedTapIndex));
    ++seedTapIndex;
  }
}

void IntroScript::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(seed);
  map.Remap(particle);
  map.Remap(seedAnim);
  map.Remap(progressSceneLoader);
  map.Remap(tapHint);
  for (engine::Text*& field : textMessages) map.Remap(field);
}

}  // namespace game
