#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LiveGame.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveQueue.h"
#include "persistence/SaveStore.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

class RitualDisplay;

// The one component that writes the save and reads it back. At the start
// of the game scene it loads the save (or a backup, or sets up a new game)
// and starts the managers in their fixed order; while the game runs it
// saves every three seconds of game time, and once more at quit.
class SaveManager : public engine::ComponentOf<SaveManager> {
 public:
  static constexpr std::string_view kTypeName = "SaveManager";
  static constexpr int SECONDS_TO_SAVE = 3;
  // The files the settings window's buttons export to and import from.
  static constexpr const char* kExportFileName = "export.sav";
  static constexpr const char* kImportFileName = "import.sav";
  // The manager that woke last and lives; null when there is none.
  static SaveManager* instance;

  // The ritual rows in a fixed order; a ritual's place is its identity in
  // the save. Not owned.
  std::vector<RitualDisplay*> rituals;
  float seconds = 0;  // game time since the last save
  // The pop-up that tells the player what became of a save: a PopupWindow
  // with its text.
  engine::GameObject* noticeWindow = nullptr;
  engine::Text* noticeText = nullptr;

  // The save file of the data folder `dataDir`.
  static std::filesystem::path GetPath(const std::filesystem::path& dataDir);

  // Takes the whole live game as the save, and "offlineProgress", and hands
  // the save to the engine's writer, so that the frame does not wait for
  // the disk. A failure, then or when it is written, is logged and the game
  // goes on; a state that would not load back is not written, so the last
  // good save stays. The first failure is told the player with its reason,
  // and the first save that works after it; so is a preference file that
  // cannot be written. True when handed on (in a data folder held in
  // memory, when written).
  bool Save();
  // Saves and waits until the save is written; true when it is.
  bool SaveAndWait();
  // Start-up, step 1: loads the save, or the newest backup that loads, and
  // starts the offline earnings; with none, sets up a new game. Tells the
  // player when a save could not be loaded. Returns whether a save loaded.
  bool Load();
  // The settings window's export: saves, then copies the save to
  // kExportFileName in the data folder; tells the player where, or why not.
  void ExportSave();
  // The settings window's import: takes kImportFileName from the data
  // folder in place of the save and starts the game scene again from it;
  // tells the player why not when it is refused.
  void ImportSave();

  // Writes nothing more this launch, as a process ended now would not.
  void KeepOffDisk() { keepOffDisk_ = true; }

  bool saveExists() const;
  int backupCount() const;
  // The names of the saves kept aside in the data folder, sorted.
  std::vector<std::string> keptAside() const;
  // Game time of the last save of this launch that was written; nothing
  // before the first.
  std::optional<double> lastSaveGameTime() const { return lastSaveGameTime_; }
  // Why the last save failed, as logged; nothing once a save is written.
  const std::optional<std::string>& lastError() const { return lastError_; }
  // What became of the last write of a save: its number (0 before the
  // first), the moment it held, and the problem when it failed. Safe to
  // read from any thread; on the main loop, the failures also reach the
  // log when the write's completion comes (at a frame's start, or a drain).
  SaveQueue::Outcome lastWrite() const;
  // What the notice pop-up said last; empty when it never opened.
  const std::string& notice() const { return notice_; }
  void ShowNotice(const std::string& text);

  void Awake() override;
  // The start-up step: Load, then the ritual, relic and shop managers'
  // starts and the settings display.
  void Start() override;
  // Before every other start, which may read restored values.
  int ExecutionOrder() const override { return -100; }
  // The save cycle.
  void Update() override;
  // A last save, after the managers' own quit calls.
  void OnApplicationQuit() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  LiveGame Live();
  SaveStore& Store();
  SaveQueue& Queue();
  // Waits for every save handed to the writer, before the files are read
  // or written here.
  void WaitForWrites();
  // A save's write has run: its outcome reaches the log and the state.
  void Written(const SaveQueue::Outcome& outcome, double gameTime);
  void NewGame(LiveGame& live);
  // Takes the save into file_ and writes its text into text_; false, and
  // reported, when it is refused.
  bool SaveText();
  // Logs a failed save, `message` saying all of it, unless the same failure
  // came last; tells the player `reason` when the save worked before.
  void Failed(const std::string& message, const std::string& reason);
  // Tells the player when the preference file stops, or starts again, being
  // written.
  void TellPreferences();

  std::optional<SaveQueue> queue_;
  std::optional<double> lastSaveGameTime_;
  std::string notice_;
  std::optional<std::string> lastError_;  // since the last save that was written
  bool preferencesFailing_ = false;       // as the player was last told
  // The last save taken and its text, kept so that the next one is written
  // over them in the room they have.
  SaveFile file_;
  std::string text_;
  // The records of the loaded save that this game cannot apply, saved
  // again with every save so that none is lost.
  KeptSaveData kept_;
  // Nothing may be written this launch: a save that could not be moved
  // aside, or an import on its way in.
  bool keepOffDisk_ = false;
  bool started_ = false;  // the save is restored or the new game set up
};

}  // namespace game
