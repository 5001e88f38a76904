#include "app/ModuleList.h"

#include "achievements/AchievementsModule.h"
#include "ads/AdsModule.h"
#include "battle/BattleModule.h"
#include "core/CoreModule.h"
#include "intro/IntroModule.h"
#include "items/ItemsModule.h"
#include "offline/OfflineModule.h"
#include "persistence/PersistenceModule.h"
#include "progress/ProgressModule.h"
#include "rituals/RitualsModule.h"
#include "shop/ShopModule.h"
#include "souls/SoulsModule.h"
#include "statistics/StatisticsModule.h"
#include "tutorial/TutorialModule.h"
#include "ui/UiModule.h"

namespace app {

// A new subsystem adds its module here, at its place in the order.
std::vector<std::unique_ptr<game::FeatureModule>> MakeModules() {
  std::vector<std::unique_ptr<game::FeatureModule>> modules;
  modules.push_back(std::make_unique<game::CoreModule>());
  modules.push_back(std::make_unique<game::UiModule>());
  modules.push_back(std::make_unique<game::IntroModule>());
  modules.push_back(std::make_unique<game::ItemsModule>());
  modules.push_back(std::make_unique<game::RitualsModule>());
  modules.push_back(std::make_unique<game::ShopModule>());
  modules.push_back(std::make_unique<game::SoulsModule>());
  modules.push_back(std::make_unique<game::BattleModule>());
  modules.push_back(std::make_unique<game::AchievementsModule>());
  modules.push_back(std::make_unique<game::ProgressModule>());
  modules.push_back(std::make_unique<game::OfflineModule>());
  // It hears the others through the hub; the save keeps its figures.
  modules.push_back(std::make_unique<game::StatisticsModule>());
  // After every subsystem whose state it saves: it starts them in order.
  modules.push_back(std::make_unique<game::PersistenceModule>());
  // After the features whose windows its reward break covers. The offline
  // window and the save's notice reach its messages when the game starts,
  // not while it is built.
  modules.push_back(std::make_unique<game::AdsModule>());
  modules.push_back(std::make_unique<game::TutorialModule>());
  return modules;
}

}  // namespace app
