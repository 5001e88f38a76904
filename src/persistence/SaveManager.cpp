#include "persistence/SaveManager.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "core/Scenes.h"
#include "core/SharedInstance.h"
#include "items/ArtifactManager.h"
#include "items/EquipmentManager.h"
#include "offline/OfflineManager.h"
#include "persistence/LoadSteps.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveMoment.h"
#include "persistence/SaveRecovery.h"
#include "persistence/SaveSteps.h"
#include "persistence/SaveTransfer.h"
#include "platform/Engine.h"
#include "platform/FileMessages.h"
#include "platform/StoredMoment.h"
#include "rituals/RitualManager.h"
#include "shop/ShopManager.h"
#include "ui/PopupWindow.h"
#include "ui/Settings.h"

namespace game {

SaveManager* SaveManager::instance = nullptr;

std::filesystem::path SaveManager::GetPath(const std::filesystem::path& dataDir) {
  return dataDir / SaveStore::kFileName;
}

LiveGame SaveManager::Live() {
  return LiveGame::Find(engine(), rituals);
}

SaveStore& SaveManager::Store() {
  return Queue().store();
}

SaveQueue& SaveManager::Queue() {
  if (!queue_) queue_.emplace(std::make_shared<SaveStore>(engine().dataDir(), engine().files()));
  return *queue_;
}

void SaveManager::WaitForWrites() {
  engine().writer().Drain();
}

bool SaveManager::SaveText() {
  const engine::DateTime now = engine().clock().LocalNow();
  try {
    SaveSteps::SaveGameData(Live(), file_.data);
    file_.data.keptSaveData = kept_;
    file_.savedAt = SaveMoment::Format(now, engine().clock().UtcOffset());
    engine().preferences().SetString(OfflineManager::kOfflineProgressKey,
                                     engine::StoredMoment::Write(now, engine().clock()));
    // Refuses a state the next start could not load, which must not
    // replace a good save.
    SaveFormat::Write(file_, text_);
    return true;
  } catch (const std::exception& e) {
    Failed("cannot save the game to '" + Store().file().string() + "': " + e.what() +
               "; the last good save is kept",
           "the game's state did not pass its check");
    return false;
  }
}

void SaveManager::Failed(const std::string& message, const std::string& reason) {
  // A folder that refuses every write would otherwise fill the log every 3
  // seconds, and the player's screen with the same notice.
  if (message != lastError_) engine().log().Error(message);
  if (!lastError_)
    ShowNotice("Your progress can't be saved: " + reason + ". The game will keep trying.");
  lastError_ = message;
}

void SaveManager::TellPreferences() {
  // While the save itself fails the player knows already, and learns when
  // it works again.
  if (lastError_) return;
  const std::optional<std::string>& problem = engine().preferences().writeProblem();
  if (problem.has_value() == preferencesFailing_) return;
  preferencesFailing_ = problem.has_value();
  if (problem)
    ShowNotice("Some of your progress can't be saved: " + engine::PlainReason(*problem) +
               ". The game will keep trying.");
  else
    ShowNotice("All of your progress is saved again.");
}

bool SaveManager::Save() {
  if (keepOffDisk_) return false;
  if (!SaveText()) {
    TellPreferences();
    return false;
  }
  const double gameTime = engine().time().time();
  Queue().Write(engine().writer(), text_, file_.savedAt,
                [this, gameTime](const SaveQueue::Outcome& outcome) {
                  Written(outcome, gameTime);
                  TellPreferences();
                });
  return true;
}

bool SaveManager::SaveAndWait() {
  if (!Save()) return false;
  WaitForWrites();
  return lastWrite().number > 0 && !lastWrite().problem;
}

void SaveManager::Written(const SaveQueue::Outcome& outcome, double gameTime) {
  if (outcome.problem) {
    Failed("cannot save the game: " + *outcome.problem, engine::PlainReason(*outcome.problem));
    return;
  }
  if (outcome.backup) engine().log().Error("cannot keep a backup of the save: " + *outcome.backup);
  if (lastError_) {
    engine().log().Info("the game is saved again to " + engine::QuotedPath(Store().file()));
    ShowNotice("Your progress is saved again.");
    // The player now takes all of it for saved; a preference file that
    // still fails is told next.
    preferencesFailing_ = false;
  }
  lastError_.reset();
  lastSaveGameTime_ = gameTime;
}

SaveQueue::Outcome SaveManager::lastWrite() const {
  return queue_ ? queue_->last() : SaveQueue::Outcome{};
}

void SaveManager::NewGame(LiveGame& live) {
  if (live.equipment != nullptr) {
    live.equipment->EquipDefaultGear();
    live.equipment->StartEquipmentManager();
  }
  if (live.shop != nullptr) {
    live.shop->refreshAvailable = true;
    live.shop->RefreshShop();
  }
}

bool SaveManager::Load() {
  WaitForWrites();
  LiveGame live = Live();
  engine::Log& log = engine().log();
  LoadedSave loaded = SaveRecovery::Load(Store(), live.Catalogue(), log,
                                         engine().clock().LocalNow(), engine().clock().UtcOffset());
  keepOffDisk_ = loaded.keepOffDisk;
  for (const std::string& note : loaded.notes)
    log.Warning("save file '" + Store().file().string() + "': " + note);
  bool applied = false;
  if (loaded.save) {
    kept_ = loaded.save->data.keptSaveData;
    try {
      LoadSteps::LoadGameData(loaded.save->data, live);
      if (loaded.kind == LoadedSave::Kind::Loaded) {
        Queue().KeepLaunchBackup(
            engine().writer(), loaded.text, [&log](const SaveQueue::Outcome& outcome) {
              if (outcome.backup) log.Error("cannot keep a backup of the save: " + *outcome.backup);
            });
      }
      if (live.offline != nullptr) live.offline->StartOfflineManager();
      applied = true;
    } catch (const std::exception& e) {
      // The save was checked whole before any of it was applied, so this is
      // a fault of the game; what was applied stays, and the game goes on.
      log.Error("the save of " + loaded.save->savedAt + " was not applied in full: " + e.what());
    }
  } else {
    NewGame(live);
  }
  std::string notice = loaded.notice;
  if (!loaded.notes.empty()) {
    if (!notice.empty()) notice += "\n\n";
    notice += "Your save was loaded with these changes:";
    for (const std::string& note : loaded.notes) notice += "\n" + note;
  }
  if (!notice.empty()) ShowNotice(notice);
  return applied;
}

void SaveManager::Start() {
  // False both for a new game and for a save that threw while being applied; relic offers are
  // listed in either case.
  const bool loaded = Load();
  LiveGame live = Live();
  if (live.ritualManager != nullptr) live.ritualManager->StartUpgradeManager();
  if (live.relics != nullptr) live.relics->StartArtifactManager();
  if (live.shop != nullptr) {
    live.shop->StartShopManager();
    // Relic offers are not kept in the save; a new game lists them at once,
    // so that the first relics are there to be found.
    if (!loaded) live.shop->AddArtifactsToShop();
  }
  if (live.settings != nullptr) live.settings->StartSettings();
  // Set last, so a quit amid the steps above saves nothing.
  started_ = true;
}

void SaveManager::Update() {
  seconds += engine().time().deltaTime();
  // The excess over the interval is dropped, not carried over, so one long frame causes one save
  // and not several.
  if (seconds > SECONDS_TO_SAVE) {
    Save();
    // Also after a failed save: the next attempt comes a full interval later.
    seconds = 0;
  }
}

void SaveManager::OnApplicationQuit() {
  // Before its start nothing is restored yet: a save now would write an
  // empty game over the player's.
  if (started_) Save();
}

void SaveManager::ExportSave() {
  const std::filesystem::path target = engine().dataDir() / kExportFileName;
  if (!SaveAndWait() && !saveExists()) {
    ShowNotice("The game could not be saved, so there is nothing to export.");
    return;
  }
  if (auto problem =
          SaveTransfer::Export(engine().dataDir(), target, Live().Catalogue(), engine().files())) {
    engine().log().Error("cannot export the save: " + *problem);
    ShowNotice("The save could not be exported:\n" + *problem);
    return;
  }
  ShowNotice("The save is exported to\n" + target.string());
}

void SaveManager::ImportSave() {
  const std::filesystem::path source = engine().dataDir() / kImportFileName;
  if (!engine().files().Exists(source)) {
    ShowNotice("To import a save, put it at\n" + source.string() + "\nand tap Import again.");
    return;
  }
  // The progress of this moment goes into the backup the import keeps.
  SaveAndWait();
  if (auto problem =
          SaveTransfer::Import(engine().dataDir(), source, Live().Catalogue(), engine().files())) {
    engine().log().Error("cannot import the save: " + *problem);
    ShowNotice("The save could not be imported:\n" + *problem);
    return;
  }
  // Until the scene starts again from the imported save, nothing of this
  // one may be written over it.
  keepOffDisk_ = true;
  engine().LoadSceneAsync(kGameScene);
}

bool SaveManager::saveExists() const {
  return queue_ ? queue_->store().Exists()
                : SaveStore(engine().dataDir(), engine().files()).Exists();
}

int SaveManager::backupCount() const {
  const SaveStore probe(engine().dataDir(), engine().files());
  return static_cast<int>(probe.Backups().size());
}

std::vector<std::string> SaveManager::keptAside() const {
  std::vector<std::string> names;
  const std::string prefix = std::string(SaveStore::kFileName) + ".";
  for (const std::filesystem::path& file : engine().files().FilesIn(engine().dataDir())) {
    const std::string name = file.filename().string();
    // The dot at the end of the prefix leaves out the save file itself: with a save named X, X.a
    // is listed, while X and X.a.tmp are not.
    if (name.starts_with(prefix) && !name.ends_with(".tmp")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SaveManager::ShowNotice(const std::string& text) {
  notice_ = text;
  if (noticeText != nullptr) noticeText->text = text;
  if (noticeWindow == nullptr) return;
  if (auto* popup = noticeWindow->GetComponent<PopupWindow>())
    popup->DisplayPopupWindow();
  else
    noticeWindow->SetActive(true);
}

void SaveManager::Awake() {
  SharedInstance<SaveManager>::Claim(instance, *this);
}

void SaveManager::OnDestroy() {
  // The completions of its writes name this manager: they run before it goes.
  WaitForWrites();
  SharedInstance<SaveManager>::Release(instance, *this);
}

void SaveManager::RemapReferences(const engine::ReferenceMap& map) {
  // Taken by reference, so that the list's own pointers are rewritten and not copies of them.
  for (RitualDisplay*& row : rituals) map.Remap(row);
  map.Remap(noticeWindow);
  map.Remap(noticeText);
}

}  // namespace game
