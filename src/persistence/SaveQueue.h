#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "persistence/SaveStore.h"
#include "platform/BackgroundWriter.h"

namespace game {

// The saves on their way to the disk: each save's text goes to the engine's
// writer, which puts it in place of the save (and keeps the minute and
// launch backups) through SaveStore on its own thread, in the order they
// were taken. A save still waiting when a newer one comes is dropped for
// it, unless it is the first of its minute, which the minute backup keeps:
// a dropped save changes no backup.
// The store is shared with the jobs, so it lives until the last of them ran.
class SaveQueue {
 public:
  // What became of the last write that ran.
  struct Outcome {
    std::uint64_t number = 0;            // counts the writes that ran; 0 before the first
    std::string savedAt;                 // the SaveMoment of the save written
    std::optional<std::string> problem;  // why the save was not written
    std::optional<std::string> backup;   // why its backup was not kept; the save stands
  };
  using Written = std::function<void(const Outcome&)>;

  explicit SaveQueue(std::shared_ptr<SaveStore> store);

  SaveStore& store() const { return *store_; }
  // Hands `text`, the save of the moment `savedAt`, to `writer`, and leaves
  // in `text` the room of an earlier save, to be written over by the next.
  // `then` runs on the main loop once the write has run.
  void Write(engine::BackgroundWriter& writer, std::string& text, const std::string& savedAt,
             Written then);
  // Keeps `text` as the newest launch backup, after every write before it.
  void KeepLaunchBackup(engine::BackgroundWriter& writer, std::string text, Written then);
  // The last write's outcome; safe to read from any thread.
  Outcome last() const;

 private:
  struct Shared {
    mutable std::mutex mutex;
    Outcome last;
    std::string spare;  // the text of a save written, whose room is reused
  };

  std::shared_ptr<SaveStore> store_;
  // The minute of the last save handed on; none before the first, which
  // may begin a minute backup as well.
  std::optional<std::string> lastMinute_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace game
