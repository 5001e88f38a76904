#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/RunScope.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"

namespace testing_support {

// A data folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("grovewarden-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An engine on a fake clock and recorded audio, with one empty scene (0)
// loaded, unless the test registers its own scenes first. Its ad service is
// `ads`, or one never ready.
class TestEngine {
 public:
  explicit TestEngine(std::unique_ptr<engine::AdService> ads = nullptr) {
    auto clock = std::make_unique<engine::FakeClock>(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        engine::TimeSpan::Zero());
    clock_ = clock.get();
    auto audio = std::make_unique<engine::RecordingAudio>();
    audio_ = audio.get();
    engine::EngineSetup setup;
    setup.dataDir = folder_.path();
    setup.clock = std::move(clock);
    setup.audio = std::move(audio);
    setup.ads = std::move(ads);
    engine_ = std::make_unique<engine::Engine>(std::move(setup));
    engine_->log().SetSink({});
    engine_->RegisterScene(0, {"empty", {}});
    engine_->LoadScene(0);
  }

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return *engine_->activeScene(); }
  engine::FakeClock& clock() { return *clock_; }
  engine::RecordingAudio& audio() { return *audio_; }
  const std::filesystem::path& dataDir() const { return folder_.path(); }
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine_->Frame(seconds);
  }
  // Ends the engine, then the run: the hub's listeners and the shared
  // display templates are dropped, as at the end of a process.
  void Reset() {
    engine_.reset();
    run_.reset();
  }

 private:
  TempFolder folder_;
  std::optional<game::RunScope> run_{std::in_place};
  engine::FakeClock* clock_ = nullptr;
  engine::RecordingAudio* audio_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
