/*
 * Works out what a run is worth in ingots, shows it in the reseed window and pays it when the
 * player confirms. The battle's event grants permission, PromptReseedWindow fills the window and
 * stores the amounts in the fields, and InitializeReseed pays the stored total. Between those
 * steps the fields are the only record of the worth, so a change of notation rewrites the texts
 * from them without calculating anew.
 */
#include "progress/ReseedManager.h"

#include <cstdint>

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "items/ArtifactStats.h"

namespace game {
namespace {

// A text the scene leaves unset is skipped, so the amounts are still worked out without it.
void Write(engine::Text* field, const std::string& text) {
  if (field != nullptr) field->text = text;
}

int Stage() {
  return BattleManager::instance != nullptr ? BattleManager::instance->stageNumber : 0;
}

int Kills() {
  return BattleManager::instance != nullptr ? BattleManager::instance->kills : 0;
}

// A fraction: 0.25 is a quarter more.
float IngotIncrease() {
  const ArtifactStats* stats = ArtifactStats::Instance();
  return stats != nullptr ? stats->ingotIncrease.GetFloatValue() : 0.0f;
}

}  // namespace

void ReseedManager::CanReseed() {
  canReseed = true;
  if (openControl != nullptr) openControl->SetActive(true);
}

void ReseedManager::PromptReseedWindow() {
  if (!canReseed) return;
  if (reseedWindow != nullptr) reseedWindow->SetActive(true);
  Write(stageNumberText, GetStageNumberText());
  Write(stageIngotsText, GetStageNumberIngotsText());
  Write(killsNumberText, GetKillsText());
  Write(killsIngotsText, GetKillsIngotsText());
  Write(artifactIncreaseText, GetArtifactText());
  Write(artifactIngotsText, GetArtifactIngotText());
  Write(finalText, "Total Ingots:");
  // Summed only now, after the getters above have stored their three amounts.
  finalIngots = (artifactIngots + stageIngots + killsIngots).Ceiling();
  Write(finalIngotsText, Notations::Notation(finalIngots));
}

// Only amounts are rewritten: the stage number, the kill count and the percentage do not go
// through Notations. The labels have to match those in the getters, which write the same fields.
void ReseedManager::WriteIngots() {
  Write(stageIngotsText, "Wave Ingots: " + Notations::Notation(stageIngots));
  Write(killsIngotsText, "Kills Ingots: " + Notations::Notation(killsIngots));
  Write(artifactIngotsText, "Relic Modifier: " + Notations::Notation(artifactIngots));
  Write(finalIngotsText, Notations::Notation(finalIngots));
}

void ReseedManager::InitializeReseed() {
  // Raised before the payment, so ingots paid below come after whatever the listeners reset. The
  // amount was fixed when the window was filled, so a stage or kill count changed by them does not
  // alter it.
  GameEvents::performReseedEvent.Raise();
  canReseed = false;
  if (openControl != nullptr) openControl->SetActive(false);
  if (GameManager* manager = GameManager::instance) {
    // The balance is raised before the event, so listeners of ingotsEarned already find the new
    // total. Without a GameManager neither happens.
    manager->playerInfo.ingots = manager->playerInfo.ingots + finalIngots;
    GameEvents::ingotsEarned.Raise(finalIngots);
  }
}

std::string ReseedManager::GetStageNumberText() const {
  return std::to_string(Stage());
}

std::string ReseedManager::GetStageNumberIngotsText() {
  // The half is truncated (stage 7 pays 7 x 3). Wide enough for any stage the
  // battle reaches, where a 32-bit product would overflow from stage 65536.
  const std::int64_t stage = Stage();
  // Stage 1 pays nothing, as 1 / 2 is 0; stage 2 pays 2.
  stageIngots = engine::LargeNumber(static_cast<long long>(stage * (stage / 2)));
  return "Wave Ingots: " + Notations::Notation(stageIngots);
}

std::string ReseedManager::GetKillsText() const {
  return std::to_string(Kills());
}

std::string ReseedManager::GetKillsIngotsText() {
  killsIngots = Kills();
  return "Kills Ingots: " + Notations::Notation(killsIngots);
}

std::string ReseedManager::GetArtifactText() const {
  return engine::LargeNumber(IngotIncrease() * 100.0f).ToString("F0") + "%";
}

std::string ReseedManager::GetArtifactIngotText() {
  // Needs stageIngots and killsIngots stored first. Stage 7 with 50 kills gives 21 + 50 = 71; an
  // increase of 0.25 makes that 17.75, rounded up to 18, for a total of 89.
  artifactIngots = ((stageIngots + killsIngots) * IngotIncrease()).Ceiling();
  return "Relic Modifier: " + Notations::Notation(artifactIngots);
}

void ReseedManager::Awake() {
  permission_ = GameEvents::canReseedEvent.Subscribe([this] { CanReseed(); });
  // The window keeps the amounts it was filled with; only their writing follows the choice.
  notation_ = GameEvents::notationChanged.Subscribe([this] { WriteIngots(); });
}

// Both handlers hold this component's address, so they are dropped here before an event could call
// into a destroyed manager.
void ReseedManager::OnDestroy() {
  permission_.Reset();
  notation_.Reset();
}

// Covers every object pointer the class holds; a new one needs its line here too.
void ReseedManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(reseedWindow);
  map.Remap(reseedFadePanel);
  map.Remap(reseedImage);
  map.Remap(stageNumberText);
  map.Remap(stageIngotsText);
  map.Remap(killsNumberText);
  map.Remap(killsIngotsText);
  map.Remap(artifactIncreaseText);
  map.Remap(artifactIngotsText);
  map.Remap(finalText);
  map.Remap(finalIngotsText);
  map.Remap(reseedButton);
  map.Remap(cancelButton);
  map.Remap(openControl);
}

}  // namespace game
