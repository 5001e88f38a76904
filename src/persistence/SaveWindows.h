#pragma once

#include "platform/Scene.h"
#include "ui/InterfaceShell.h"

namespace game {

class SaveManager;

// Authors the hidden notice pop-up ("saveNoticeWindow", its text
// "saveNoticeText" and its close button "saveNoticeClose") on a canvas of
// its own in `scene`, above the windows built before it, and hands it to
// `manager`.
void BuildSaveNotice(engine::Scene& scene, SaveManager& manager);

// Adds the buttons "exportSaveButton" and "importSaveButton" to the
// settings window, which export and import through `manager`.
void AddSaveButtons(const SettingsWindowParts& window, SaveManager& manager);

}  // namespace game
