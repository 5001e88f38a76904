/*
 * Connects the rewards to the rest of the game: Build authors them and publishes their parts,
 * ReportState describes them as JSON, GoBack closes a running break and Ads carries out the
 * runner's command. The state and the command find the service by casting the engine's ad service
 * to RewardBreak; when the cast gives null they treat the service as off.
 */
#include "ads/AdsModule.h"

#include <nlohmann/json.hpp>

#include "ads/RewardBreak.h"
#include "core/QuotedWord.h"
#include "platform/Engine.h"
#include "ui/InterfaceShell.h"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kOffMessage =
    "the ad service is off (--ads off): there is no reward break to control";

json AdsState(engine::Engine& engine) {
  const auto* service = dynamic_cast<const RewardBreak*>(&engine.ads());
  if (service == nullptr)
    return {{"service", "off"},
            {"ready", engine.ads().IsReady("gameSpeedReward")},
            {"shown", nullptr},
            {"showing", nullptr}};
  // Here ready is the flag that SetReady sets, not the answer of IsReady, so it stays true while a
  // break is showing.
  return {{"service", "rewardBreak"},
          {"ready", service->ready()},
          {"shown", service->shown()},
          {"showing", service->showing() ? json(*service->showing()) : json(nullptr)}};
}

json SeedButtonState(const SeedButtonAd* gift) {
  if (gift == nullptr) return nullptr;
  return {{"shown", gift->seedRewardObject != nullptr && gift->seedRewardObject->activeSelf()},
          {"nextRefreshTime", gift->nextRefreshTime.ToIso()}};
}

bool Ads(const RunnerCommand::Words& words, engine::Engine& engine, std::string& error) {
  auto* service = dynamic_cast<RewardBreak*>(&engine.ads());
  // The words include the command's own name, so `ads ready` has two and `ads next failed` has
  // three. A second word must exist before this read.
  const std::string& what = words[1];
  if (what == "ready" || what == "unready") {
    if (words.size() != 2) {
      error = "usage: ads ready|unready";
      return false;
    }
    if (service == nullptr) {
      error = kOffMessage;
      return false;
    }
    service->SetReady(what == "ready");
    return true;
  }
  if (what == "next") {
    if (words.size() != 3) {
      error = "usage: ads next finished|skipped|failed";
      return false;
    }
    const std::string& result = words[2];
    engine::AdResult chosen;
    if (result == "finished") {
      chosen = engine::AdResult::Finished;
    } else if (result == "skipped") {
      chosen = engine::AdResult::Skipped;
    } else if (result == "failed") {
      chosen = engine::AdResult::Failed;
    } else {
      error = QuotedWord(result) + " is not a result: finished, skipped or failed";
      return false;
    }
    if (service == nullptr) {
      error = kOffMessage;
      return false;
    }
    // The choice lasts until a break ends. Made during a countdown, it turns the break under way
    // into a scripted one, which the overlay then ends in an update.
    service->SetNextResult(chosen);
    return true;
  }
  error = QuotedWord(what) + " is not an ads command: ready, unready or next";
  return false;
}

}  // namespace

std::unique_ptr<engine::AdService> AdsModule::MakeRewardBreak(bool pacedByScript) {
  return std::make_unique<RewardBreak>(pacedByScript ? RewardBreak::Pacing::Script
                                                     : RewardBreak::Pacing::Countdown);
}

void AdsModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  const ControlLayer* layer = build.parts.Find<ControlLayer>();
  // AdParts consists of references and cannot be assigned, so a rebuild constructs it anew in
  // place.
  parts_.reset();
  parts_.emplace(BuildAds(build.scene, layer != nullptr ? &layer->object : nullptr));
  build.parts.Publish(*parts_);
}

void AdsModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  state["ads"] = AdsState(engine);
  state["seedButton"] = SeedButtonState(engine.FindObjectOfType<SeedButtonAd>());
}

bool AdsModule::GoBack(engine::Engine& engine) {
  auto* overlay = engine.FindObjectOfType<RewardBreakOverlay>();
  if (overlay == nullptr || !overlay->open()) return false;
  // The break ends as Skipped; if it was for the speed boost, GameSpeedButtonHandler starts the
  // boost all the same.
  overlay->Close();
  return true;
}

void AdsModule::AddCommands(RunnerCommands& commands) {
  commands["ads"] = {"ads ready|unready, ads next finished|skipped|failed", 1, 2, Ads};
}

}  // namespace game
