#pragma once

#include "achievements/AchievementContent.h"
#include "achievements/AchievementManager.h"
#include "platform/Scene.h"

namespace game {

// Authors the achievements in `scene`: the AchievementManager on its own
// root object holding a copy of `content`'s goals; the control
// achievementsButton with its marker achievementNotification under
// `controls` (the shell's control layer; a root of its own when null); and
// under the root "achievements" the hidden pop-up achievementsWindow with a
// control achievementCategory<contentID> per category, the scrolling rows
// (achievementRow0, ... each with collectButton) and the control
// achievementsClose, all wired to the manager.
AchievementManager& BuildAchievements(engine::Scene& scene, const AchievementContent& content,
                                      engine::GameObject* controls);

}  // namespace game
