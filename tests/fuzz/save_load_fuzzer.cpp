// libFuzzer's target: a mutated save goes the way of a launch. The text is
// parsed and checked as the loader does, and when that takes it, it is put
// in a data folder held in memory as save.sav and the game scene starts
// from it: the load steps apply it to the game, the managers start, the
// offline earnings are offered, and a few frames run before a quit writes
// it back. A crash, a sanitizer's report or a thrown exception is a fault;
// a refused save, kept aside and reported, is the game doing its job.
//
// Most byte-wise mutations break the text's syntax, and the loader refuses
// those at once; so half the mutations change one value of a save that
// parses (a number, a text, a flag, a list's length), which keeps it a save
// and reaches the checks and the load steps behind them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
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
    for (const game::Achievements& goal : game::AchievementContent::Load(folder).achievements)
      catalogue.achievementIDs.push_back(goal.ID);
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

using nlohmann::json;

// Values that sit on the edges the checks and the load steps care about.
json Edge(std::mt19937& random, const json& old) {
  static const std::vector<json> numbers = {0,      -1,         1,
                                            2,      9,          10,
                                            11,     49,         50,
                                            51,     2147483647, -2147483648LL,
                                            1e38,   1e308,      -1e308,
                                            1e-308, 0.5,        308,
                                            309,    -309,       9223372036854775807LL};
  static const std::vector<json> texts = {"",
                                          "x",
                                          "defaultBattery",
                                          "hoodA",
                                          "lamp",
                                          "reachWave100",
                                          "2026-01-01T12:00:00.000",
                                          "9999-12-31T23:59:59.999",
                                          std::string(1, '\0')};
  std::uniform_int_distribution<int> pick(0, 3);
  if (old.is_number()) {
    if (pick(random) == 0 && old.is_number_float())
      return old.get<double>() * (pick(random) == 0 ? -1 : 10);
    return numbers[std::uniform_int_distribution<std::size_t>(0, numbers.size() - 1)(random)];
  }
  if (old.is_string())
    return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
  if (old.is_boolean()) return !old.get<bool>();
  return numbers[0];
}

// Every value of `node` (objects and lists included), depth first.
void Collect(json& node, std::vector<json*>& found) {
  found.push_back(&node);
  if (node.is_structured())
    for (json& child : node) Collect(child, found);
}

// One change to one value of `save`: a leaf set to an edge value, or a list
// that loses, doubles or repeats an element.
void MutateValue(json& save, std::mt19937& random) {
  std::vector<json*> values;
  Collect(save, values);
  json& node = *values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
  if (node.is_array() && !node.empty()) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, node.size() - 1)(random);
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
      case 0:
        node.erase(at);
        break;
      case 1:
        node.push_back(node[at]);
        break;
      default:
        for (int i = 0; i < 50; ++i) node.push_back(node[at]);
        break;
    }
  } else if (!node.is_structured()) {
    node = Edge(random, node);
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::mt19937 random(seed);
  if (random() % 2 == 0) {
    json save = json::parse(data, data + size, nullptr, false);
    if (!save.is_discarded() && save.is_structured()) {
      MutateValue(save, random);
      const std::string text = save.dump();
      if (text.size() <= maxSize) {
        std::memcpy(data, text.data(), text.size());
        return text.size();
      }
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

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
