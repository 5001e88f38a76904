// libFuzzer's target: a mutated save goes the way of a launch. The text is
// parsed and checked as the loader does, and when that takes it, it is put
// in a data folder held in memory as save.sav and the game scene starts
// from it: the load steps apply it to the game, the managers start, the
// offline earnings are offered, and a few frames run before a quit writes
// it back. A crash, a sanitizer's report or a thrown exception is a fault;
// a refused save, kept aside and reported, is the game doing its job.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementContent.h"
#include "app/GameSession.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveRecovery.h"
#include "platform/DiskFiles.h"
#include "platform/FakeClock.h"
#include "platform/MemoryFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "rituals/RitualContent.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = "/nonexistent/grovewarden-fuzz/data";

struct Content {
  game::InventoryDatabase items =
      game::InventoryDatabase::Load(app::GameModules::DefaultContentFolder());
  game::SaveCatalogue catalogue;
  Content() {
    const fs::path folder = app::GameModules::DefaultContentFolder();
    catalogue.items = &items;
    catalogue.ritualCount = game::RitualContent::Load(folder).rituals.size();
    catalogue.achievementCount = game::AchievementContent::Load(folder).achievements.size();
  }
};

void Launch(const std::string& text) {
  auto files = std::make_shared<engine::MemoryFiles>(kDataDir, engine::DiskFiles::Flushed());
  if (files->Write(kDataDir / "save.sav", text)) std::abort();
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::SessionOptions options{kDataDir, 1, 2};
  options.files = files;
  app::GameSession session(options, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  session.Launch();
  session.engine().log().SetSink({});
  for (int frame = 0; frame < 4; ++frame) {
    clock.Advance(1);
    session.engine().Frame(1);
  }
  session.Quit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Content content;
  if (size > game::SaveFormat::kMaxBytes) return -1;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::vector<std::string> notes;
    game::SaveRecovery::Decode(text, content.catalogue, notes);
  } catch (const game::SaveFormatError&) {
    return 0;  // refused as the loader refuses it: kept aside at a launch
  }
  Launch(text);
  return 0;
}
