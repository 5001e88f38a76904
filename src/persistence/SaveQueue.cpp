/*
 * Hands save texts to a background writer and brings each result back through a completion. Jobs
 * hold the store and the shared state by shared pointer, not the queue itself. The mutex guards
 * the last outcome and the spare text; the last minute lies outside it, so calls to Write must not
 * overlap.
 */
#include "persistence/SaveQueue.h"

#include <exception>
#include <utility>

namespace game {
namespace {

constexpr const char* kSaveKey = "save";

}  // namespace

SaveQueue::SaveQueue(std::shared_ptr<SaveStore> store) : store_(std::move(store)) {}

void SaveQueue::Write(engine::BackgroundWriter& writer, std::string& text,
                      const std::string& savedAt, Written then) {
  std::string handed;
  handed.swap(text);
  {
    std::lock_guard lock(shared_->mutex);
    // Empty until a write has returned its text; otherwise an old save's characters, which the
    // caller must overwrite.
    text.swap(shared_->spare);
  }
  std::string minute = SaveStore::MinuteOf(savedAt);
  const bool beginsMinute = minute != lastMinute_;
  lastMinute_ = std::move(minute);
  auto outcome = std::make_shared<Outcome>();
  writer.Submit(
      beginsMinute ? "" : kSaveKey,
      [store = store_, shared = shared_, outcome, text = std::move(handed), savedAt]() mutable {
        SaveStore::WriteResult written;
        try {
          written = store->Write(text, savedAt);
        } catch (const std::exception& e) {
          // Off the main loop nothing would catch it, and the game would end.
          written.save = e.what();
        }
        // Locked only after the disk work, so last() and the next Write do not wait for the disk.
        std::lock_guard lock(shared->mutex);
        outcome->number = shared->last.number + 1;
        outcome->savedAt = savedAt;
        outcome->problem = written.save;
        outcome->backup = written.backup;
        shared->last = *outcome;
        shared->spare = std::move(text);
      },
      [outcome, then = std::move(then)] { then(*outcome); });
}

void SaveQueue::KeepLaunchBackup(engine::BackgroundWriter& writer, std::string text, Written then) {
  auto outcome = std::make_shared<Outcome>();
  writer.Submit(
      "",
      [store = store_, outcome, text = std::move(text)] {
        try {
          // Leaves `last` and its number untouched; only `then` learns the result.
          outcome->backup = store->KeepLaunchBackup(text);
        } catch (const std::exception& e) {
          outcome->backup = e.what();
        }
      },
      [outcome, then = std::move(then)] { then(*outcome); });
}

SaveQueue::Outcome SaveQueue::last() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->last;
}

}  // namespace game
