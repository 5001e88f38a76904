#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "statistics/StatisticsFigures.h"

namespace game {

class StatisticsManager;

// Sits on the statistics pop-up and writes its figures, each line the run's
// and the all-time one, while the pop-up shows: time played grows as it is
// read.
class StatisticsDisplay : public engine::ComponentOf<StatisticsDisplay> {
 public:
  static constexpr std::string_view kTypeName = "StatisticsDisplay";

  // One line of the pop-up; either text may be null.
  struct Line {
    engine::Text* run = nullptr;
    engine::Text* allTime = nullptr;
  };

  StatisticsManager* manager = nullptr;            // not owned; null writes nothing
  std::array<Line, kStatisticsKeys.size()> lines;  // in the order of kStatisticsKeys

  // The texts of `figures` in the order of kStatisticsKeys: amounts in the
  // chosen notation, times as every duration of the game is written (Durations).
  static std::array<std::string, kStatisticsKeys.size()> Texts(const StatisticsFigures& figures);

  // Writes every line from the manager.
  void Refresh();
  void Update() override { Refresh(); }
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
