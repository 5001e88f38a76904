#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameSceneRun.h"
#include "support/TestEngine.h"

namespace save_testing {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game scene as the application starts it, launched and quit in one
// data folder as processes would be, on a fake clock that frames move.
class GameSceneSave : public testing_support::GameSceneRun {
 protected:
  // A new launch, past the tutorial; its start-up runs in the first frame.
  void Launch() { LaunchPastTutorial(); }
  engine::Engine& engine() { return session.engine(); }
  nlohmann::json State() { return session.modules().State(session.engine()); }
  fs::path SaveFile() const { return folder.path() / "save.sav"; }
  bool Logged(const std::string& part) {
    for (const auto& entry : engine().log().Entries())
      if (entry.message.find(part) != std::string::npos) return true;
    return false;
  }
  void Tap(const std::string& name) {
    engine::GameObject* object = engine().FindIncludingInactive(name);
    ASSERT_NE(object, nullptr) << name;
    engine().Tap(*object);
    Frames(1, 0.02f);
  }
};

}  // namespace save_testing
