#include "app/ModuleList.h"

#include "battle/BattleModule.h"
#include "core/CoreModule.h"
#include "intro/IntroModule.h"
#include "items/ItemsModule.h"
#include "offline/OfflineModule.h"
#include "persistence/PersistenceModule.h"
#include "rituals/RitualsModule.h"
#include "shop/ShopModule.h"
#include "souls/SoulsModule.h"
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
  modules.push_back(std::make_unique<game::OfflineModule>());
  // Last: it saves every subsystem above, and starts them in order.
  modules.push_back(std::make_unique<game::PersistenceModule>());
  return modules;
}

}  // namespace app
