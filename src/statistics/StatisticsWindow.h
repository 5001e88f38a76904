#pragma once

#include "platform/Scene.h"

namespace game {

class StatisticsDisplay;
class StatisticsManager;
struct SettingsWindowParts;

// Authors the hidden statistics pop-up ("statisticsWindow") on a canvas of
// its own in `scene`, over the settings window: a line per figure, its
// label ("<key>Label"), this run's figure ("<key>Run") and the all-time one
// ("<key>AllTime"), the keys those of kStatisticsKeys, and the close
// button "statisticsClose"; its display reads `manager`.
StatisticsDisplay& BuildStatisticsWindow(engine::Scene& scene, StatisticsManager& manager);

// Adds the button "statisticsButton", which opens the pop-up of `display`
// with its figures written, to the settings window's second row.
void AddStatisticsButton(const SettingsWindowParts& settings, StatisticsDisplay& display);

}  // namespace game
