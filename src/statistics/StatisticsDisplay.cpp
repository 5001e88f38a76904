/*
 * Turns the manager's two sets of figures into texts and writes them to the pop-up's lines. Each
 * Refresh, run from Update and by the button that opens the window, formats both sets afresh and
 * pairs text with line by index alone. The order of the texts, the lines and kStatisticsKeys must
 * therefore stay the same.
 */
#include "statistics/StatisticsDisplay.h"

#include <cmath>
#include <cstdio>

#include "core/Notations.h"
#include "statistics/StatisticsManager.h"

namespace game {
namespace {

// Assigns only a text that differs, since Refresh runs on each Update and most figures stand still
// between two of them. A null field is skipped.
void Write(engine::Text* field, const std::string& text) {
  if (field != nullptr && field->text != text) field->text = text;
}

std::string Count(long long count) {
  return Notations::Notation(engine::LargeNumber(count));
}

}  // namespace

std::string StatisticsDisplay::TimeText(double seconds) {
  // Negative, infinite and NaN times count as 0 and read "0s"; fractions are cut off, so 59.9 is
  // still "59s".
  const long long whole =
      std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  const long long days = whole / 86400;
  const long long hours = whole / 3600 % 24;
  const long long minutes = whole / 60 % 60;
  const long long rest = whole % 60;
  char text[64];
  // The largest unit that isn't 0 picks the form: 93784 seconds are 1 day, 2 hours, 3 minutes and
  // 4 seconds, written "1d 02h 03m" with the seconds left out.
  if (days > 0)
    std::snprintf(text, sizeof text, "%lldd %02lldh %02lldm", days, hours, minutes);
  else if (hours > 0)
    std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", hours, minutes, rest);
  else if (minutes > 0)
    std::snprintf(text, sizeof text, "%lldm %02llds", minutes, rest);
  else
    std::snprintf(text, sizeof text, "%llds", rest);
  return text;
}

std::array<std::string, kStatisticsKeys.size()> StatisticsDisplay::Texts(
    const StatisticsFigures& f) {
  // Keep this in the order of kStatisticsKeys: a swapped pair still compiles and puts figures
  // beside the wrong labels.
  return {TimeText(f.timePlayed),
          Notations::Notation(f.soulsEarned),
          Count(f.kills),
          std::to_string(f.highestStage),
          Notations::Notation(f.ingotsEarned),
          Notations::Notation(f.seedsEarned),
          Count(f.reseeds),
          Count(f.achievementsCollected),
          TimeText(f.timeAway),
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
