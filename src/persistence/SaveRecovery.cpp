/*
 * Picks the save a game starts from and tells the caller, the log and the player how that went.
 * Load tries save.sav first; when that fails it moves the file aside, decodes every backup listed,
 * ranks those that load and puts the best one in place of save.sav. Decode is the one test both
 * kinds of file must pass. When no backup passes either, the backup folder is moved aside too, so
 * that the new game starts with chains of its own. A move that fails sets keepOffDisk rather than
 * stopping the start.
 */
#include "persistence/SaveRecovery.h"

#include <algorithm>

#include "persistence/SaveMoment.h"
#include "platform/FileMessages.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A backup that has been read and is being ranked. The text is held beside the decoded save
// because a restore writes that same text back to save.sav.
struct Candidate {
  fs::path file;
  std::string text;
  SaveFile save;
  std::vector<std::string> notes;
  int64_t utcTicks = 0;  // when it was saved, in real time
};

// The backups among `files` that load, newest in real time first, but those dated after
// `nowUtc` last: a clock once set ahead, or a zone left, must not make an
// old backup win over every later one.
std::vector<Candidate> GoodBackups(const SaveStore& store, const std::vector<fs::path>& files,
                                   const SaveCatalogue& catalogue, engine::Log& log, int64_t nowUtc,
                                   engine::TimeSpan utcOffset) {
  std::vector<Candidate> good;
  for (const fs::path& file : files) {
    Candidate candidate{file, {}, {}, {}, 0};
    if (auto problem = store.files().Read(file, candidate.text, SaveFormat::kMaxBytes)) {
      // A backup that fails is logged and passed over, so one bad file does not keep the others
      // from being tried.
      log.Error("backup " + engine::QuotedPath(file) + " cannot be loaded either: " + *problem);
      continue;
    }
    try {
      candidate.save = SaveRecovery::Decode(candidate.text, catalogue, candidate.notes);
    } catch (const SaveFormatError& e) {
      log.Error("backup " + engine::QuotedPath(file) + " cannot be loaded either: " + e.what());
      continue;
    }
    // Decode has checked the form of savedAt.
    candidate.utcTicks = SaveMoment::UtcTicks(candidate.save.savedAt, utcOffset).value_or(0);
    good.push_back(std::move(candidate));
  }
  // With nowUtc at 100, backups at 90, 120, 95 and 110 come out as 95, 90, 120, 110. Equal times
  // keep the order of the listing.
  std::stable_sort(good.begin(), good.end(), [nowUtc](const Candidate& a, const Candidate& b) {
    const bool aLater = a.utcTicks > nowUtc;
    const bool bLater = b.utcTicks > nowUtc;
    if (aLater != bLater) return bLater;
    return a.utcTicks > b.utcTicks;
  });
  return good;
}

// Moves the backups of a save that is lost out of the way of the new game's
// own, which would push them out of their chains, and adds to the notice
// where they are.
void KeepBackupsAside(SaveStore& store, const std::string& tag, engine::DateTime now,
                      engine::Log& log, LoadedSave& result) {
  const fs::path folder = store.file().parent_path();
  if (!store.files().Exists(store.backupFolder())) {
    result.notice += "\nThe files are kept in\n" + folder.string() + ".";
    return;
  }
  std::string problem;
  if (const auto aside = store.MoveBackupsAside(tag, now, problem)) {
    log.Warning("the backups of the save that cannot be loaded are kept in " +
                engine::QuotedPath(*aside));
    result.notice +=
        "\nThe backups are kept as " + aside->filename().string() + "\nin " + folder.string() + ".";
    return;
  }
  // Set even when save.sav itself was moved aside: the new game's backups would go into this same
  // folder and rotate the old ones out.
  result.keepOffDisk = true;
  log.Error("the backups of the save that cannot be loaded could not be moved aside (" + problem +
            "); the game will not save over them this time");
  result.notice += "\nThe backups stay in\n" + store.backupFolder().string() +
                   "\nand this game is not saved, so that nothing is written over them.";
}

// A save dated after now was made with the clock set ahead, or edited: it
// is taken as made now, so that it stands behind every backup made from now
// on. A clock set right by a few seconds since the last save is no news to
// the player.
void MendFuture(SaveFile& save, std::vector<std::string>& notes, engine::DateTime now,
                engine::TimeSpan utcOffset) {
  constexpr int64_t kSlack = engine::TimeSpan::kTicksPerMinute;
  const auto at = SaveMoment::UtcTicks(save.savedAt, utcOffset);
  // Local time less the offset is UTC: at 12:00 local and an offset of +2 hours, a save dated up
  // to and including 10:01 UTC keeps its date.
  if (!at || *at <= now.Ticks() - utcOffset.Ticks() + kSlack) return;
  const std::string made = SaveMoment::Format(now, utcOffset);
  notes.push_back("savedAt: the save is dated " + SaveMoment::ForPlayer(save.savedAt) +
                  ", after the clock's time now (" + SaveMoment::ForPlayer(made) +
                  "); it is taken as made now");
  // Only the decoded save gets the new date; the text it was read from keeps the old one.
  save.savedAt = made;
}

}  // namespace

SaveFile SaveRecovery::Decode(const std::string& text, const SaveCatalogue& catalogue,
                              std::vector<std::string>& notes) {
  SaveFile save = SaveFormat::Read(text);
  std::vector<std::string> found = SaveCheck::Check(save.data, catalogue);
  // Notes are added only once both the reading and the check are through, so a text that throws
  // leaves the caller's list as it was.
  notes.insert(notes.end(), found.begin(), found.end());
  return save;
}

LoadedSave SaveRecovery::Load(SaveStore& store, const SaveCatalogue& catalogue, engine::Log& log,
                              engine::DateTime now, engine::TimeSpan utcOffset) {
  store.RemoveLeftovers();
  LoadedSave result;
  std::string reason;
  std::string keptAs;
  std::string tag = "damaged";
  std::vector<fs::path> backupFiles;
  const std::optional<std::string> unreadable = store.ListBackups(backupFiles);
  if (!store.Exists()) {
    // A first start needs both no save and a backup folder that was listed without trouble. If the
    // listing failed, backups may still be there, so the load goes on and the player is told.
    if (backupFiles.empty() && !unreadable) return result;
    reason = "the save file " + store.file().string() + " is missing";
    log.Error(reason + "; looking for a backup");
  } else {
    if (auto problem = store.Read(result.text)) {
      reason = *problem;
    } else {
      try {
        result.save = Decode(result.text, catalogue, result.notes);
        MendFuture(*result.save, result.notes, now, utcOffset);
        result.kind = LoadedSave::Kind::Loaded;
        return result;
      } catch (const NewerSaveError& e) {
        // Must stand before the SaveFormatError handler, which would otherwise take this error too
        // and leave the tag at "damaged".
        reason = e.what();
        tag = "newer";
      } catch (const SaveFormatError& e) {
        reason = e.what();
      }
    }
    result.text.clear();
    log.Error("save file " + engine::QuotedPath(store.file()) + " cannot be loaded: " + reason);
    std::string problem;
    // This has to come before a backup is restored, since the restore writes to the same path and
    // would replace the unreadable file.
    if (const auto aside = store.MoveAside(tag, now, problem)) {
      keptAs = aside->string();
      log.Warning("the save file that cannot be loaded is kept as " + engine::QuotedPath(*aside));
    } else {
      result.keepOffDisk = true;
      keptAs = store.file().string();
      log.Error("the save file that cannot be loaded could not be moved aside (" + problem +
                "); it stays where it is and the game will not save over it this time");
    }
  }

  // An empty keptAs means that save.sav was missing; both outcomes of the move above fill it in.
  const fs::path kept = keptAs;
  const std::string told = keptAs.empty() ? "Your save file was missing."
                                          : "Your save could not be read:\n" + reason +
                                                "\nIt is kept as " + kept.filename().string() +
                                                "\nin " + kept.parent_path().string() + ".";
  if (unreadable) log.Error("no backup of the save can be looked for: " + *unreadable);
  std::vector<Candidate> backups =
      GoodBackups(store, backupFiles, catalogue, log, now.Ticks() - utcOffset.Ticks(), utcOffset);
  if (backups.empty()) {
    result.kind = LoadedSave::Kind::Lost;
    log.Error("no backup of the save can be loaded; a new game begins");
    result.notice = told + "\nNo backup could be read either, so a new game begins.";
    if (unreadable) result.notice += "\nThe backups could not be looked at: " + *unreadable;
    KeepBackupsAside(store, tag, now, log, result);
    return result;
  }
  Candidate& chosen = backups.front();
  log.Warning("restored the save of " + chosen.save.savedAt + " from backup " +
              engine::QuotedPath(chosen.file));
  if (!result.keepOffDisk) {
    // Written through the file store directly, not SaveStore::Write, so restoring does not rotate
    // the minute backups. A failure is only logged, as the game can go on from the save in memory.
    if (auto problem = store.files().Write(store.file(), chosen.text))
      log.Error("cannot put the restored backup in place of the save: " + *problem);
  }
  result.kind = LoadedSave::Kind::Restored;
  result.notice = told + "\nThe game goes on from the save of " +
                  SaveMoment::ForPlayer(chosen.save.savedAt) + ".";
  result.text = std::move(chosen.text);
  result.save = std::move(chosen.save);
  result.notes = std::move(chosen.notes);
  // Comes after the notes are moved in, which would overwrite its note, and after the notice,
  // which names the date the backup was really saved under.
  MendFuture(*result.save, result.notes, now, utcOffset);
  return result;
}

}  // namespace game
