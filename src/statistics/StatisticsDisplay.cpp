/*
 * Turns the manager's two sets of figures into text and keeps the pop-up's fields up to date with
 * them. Each frame Refresh formats both sets through Texts and passes the strings to Write,
 * matching string to line by index alone.
 */
#include "statistics/StatisticsDisplay.h"

#include "core/Durations.h"
#include "core/Notations.h"
#include "statistics/StatisticsManager.h"

namespace game {
namespace {

void Write(engine::Text* field, const std::string& text) {
  // A line without a text is skipped, and a field is assigned only when its string differs, though
  // this runs every frame.
  if (field != nullptr && field->text != text) field->text = text;
}

std::string Count(long long count) {
  return Notations::Notation(engine::LargeNumber(count));
}

}  // namespace

std::array<std::string, kStatisticsKeys.size()> StatisticsDisplay::Texts(
    const StatisticsFigures& f) {
  // Keep this order equal to kStatisticsKeys: every entry is a string, so two swapped ones would
  // still compile and land on each other's lines.
  return {Durations::Text(f.timePlayed),
          Notations::Notation(f.soulsEarned),
          Count(f.kills),
          std::to_string(f.highestStage),
          Notations::Notation(f.ingotsEarned),
          Notations::Notation(f.seedsEarned),
          Count(f.reseeds),
          Count(f.achievementsCollected),
          Durations::Text(f.timeAway),
          Notations::Notation(f.soulsEarnedAway)};
}

void StatisticsDisplay::Refresh() {
  if (manager == nullptr) return;
  const auto run = Texts(manager->run);
  const auto allTime = Texts(manager->allTime);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Write(lines[i].run, run[i]);
    Write(lines[i].allTime, allTime[i]);
  }
}

void StatisticsDisplay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(manager);
  for (Line& line : lines) {
    map.Remap(line.run);
    map.Remap(line.allTime);
  }
}

}  // namespace game
