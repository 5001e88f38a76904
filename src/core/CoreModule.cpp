/*
 * Puts a GameManager into the game scene and lets the runner read and change it. The commands and
 * the state report reach the manager through the shared GameManager::instance, not through the
 * object made in Build, so both handle a scene where it is null. Gifts write straight into the
 * balances, while raised events act through whatever listeners are subscribed.
 */
#include "core/CoreModule.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/QuotedWord.h"
#include "platform/LargeNumber.h"
#include "platform/Scene.h"

namespace game {
namespace {

// Every check returns before a balance is written, so a refused gift changes nothing. Zero passes:
// "give souls 0" succeeds and leaves the balance as it was.
bool Give(const RunnerCommand::Words& words, engine::Engine&, std::string& error) {
  const std::optional<engine::LargeNumber> amount = engine::LargeNumber::Parse(words[2]);
  if (!amount) {
    error = QuotedWord(words[2]) + " is not an amount (e.g. 25 or 1.5E+21)";
    return false;
  }
  if (*amount < 0) {
    error = "a gift must be 0 or more, not " + QuotedWord(words[2]);
    return false;
  }
  GameManager* manager = GameManager::instance;
  if (manager == nullptr) {
    error = "this scene has no game manager to give to";
    return false;
  }
  PlayerInfo& balances = manager->playerInfo;
  if (words[1] == "souls") {
    balances.souls = balances.souls + *amount;
  } else if (words[1] == "seeds") {
    balances.seeds = balances.seeds + *amount;
  } else if (words[1] == "ingots") {
    balances.ingots = balances.ingots + *amount;
  } else {
    error = QuotedWord(words[1]) + " is not a balance: souls, seeds or ingots";
    return false;
  }
  return true;
}

// Announces one of the hub's events that carry nothing, as the subsystem
// that raises it in play would: a reseed before the reseed window exists.
bool Raise(const RunnerCommand::Words& words, engine::Engine&, std::string& error) {
  const std::string& name = words[1];
  if (name == "performReseedEvent") {
    // Listeners run before Raise returns, so a living manager has already emptied its souls when
    // the command reports success. With no listener it still succeeds.
    GameEvents::performReseedEvent.Raise();
  } else if (name == "canReseedEvent") {
    GameEvents::canReseedEvent.Raise();
  } else if (name == "autoUpgradeEvent") {
    GameEvents::autoUpgradeEvent.Raise();
  } else {
    error = "'" + name + "' is not an event the runner raises: performReseedEvent, " +
            "canReseedEvent or autoUpgradeEvent";
    return false;
  }
  return true;
}

}  // namespace

void CoreModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::World)) return;
  build.parts.Publish(build.scene.CreateObject("GameManager").AddComponent<GameManager>());
}

void CoreModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  const GameManager* manager = GameManager::instance;
  if (manager == nullptr) {
    // The same six keys as below, so a key added there belongs here too.
    for (const char* key :
         {"souls", "seeds", "ingots", "gameSpeed", "gameSpeedDuration", "gameSpeedActive"})
      state[key] = nullptr;
    return;
  }
  // Balances go out as text because a LargeNumber can exceed the range of a double.
  state["souls"] = manager->playerInfo.souls.ToString();
  state["seeds"] = manager->playerInfo.seeds.ToString();
  state["ingots"] = manager->playerInfo.ingots.ToString();
  state["gameSpeed"] = manager->gameSpeed;
  state["gameSpeedDuration"] = manager->gameSpeedDuration;
  state["gameSpeedActive"] = manager->gameSpeedActive;
}

void CoreModule::AddCommands(RunnerCommands& commands) {
  // The counts match the words that Give and Raise index without checking the length.
  commands["give"] = {"give souls|seeds|ingots AMOUNT", 2, 2, Give};
  commands["raise"] = {"raise performReseedEvent|canReseedEvent|autoUpgradeEvent", 1, 1, Raise};
}

}  // namespace game
