/*
 * Keeps a waiting step's wave line up to date: both being shown and each frame lead to Write,
 * which reads the battle's stage number and puts the filled-in format into the text.
 */
#include "tutorial/WaveGoal.h"

#include <algorithm>

#include "battle/BattleManager.h"

namespace game {
namespace {

void Replace(std::string& text, const std::string& field, const std::string& value) {
  // The search resumes past the inserted value, so a value that held the field itself could not
  // loop forever.
  for (std::size_t at = text.find(field); at != std::string::npos;
       at = text.find(field, at + value.size()))
    text.replace(at, field.size(), value);
}

}  // namespace

std::string WaveGoal::Describe(const std::string& format, int wave, int goal) {
  std::string shown = format;
  // Wave 53 with goal 50 gives "Wave 50 / 50".
  Replace(shown, "{0}", std::to_string(std::min(wave, goal)));
  Replace(shown, "{1}", std::to_string(goal));
  return shown;
}

void WaveGoal::OnEnable() {
  Write();
}

void WaveGoal::Update() {
  Write();
}

void WaveGoal::Write() {
  const BattleManager* battle = BattleManager::instance;
  if (text == nullptr || battle == nullptr) return;
  text->text = Describe(format, battle->stageNumber, goal);
}

}  // namespace game
