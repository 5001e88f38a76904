#pragma once

#include <optional>

#include "core/FeatureModule.h"
#include "items/ItemContent.h"

namespace game {

class EquipmentManager;

// What the items put into the game scene, published for the subsystems
// that wire into them.
struct ItemParts {
  EquipmentManager& equipment;
};

// Items, the inventory, equipment and relics: their content, the
// equipment and relic rows in the shell's panels with their managers, the
// `inventory`, `relics` and `equipment` state, and the `equip` and
// `addItem` commands.
class ItemsModule : public FeatureModule {
 public:
  std::string_view name() const override { return "items"; }
  void LoadContent(const std::filesystem::path& contentDir) override;
  // The milestones of temporary equipment levels and of relic levels.
  void ListAchievementSources(AchievementSources& sources) const override;
  // Needs the GameManager and the PanelsManager published before it.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  void AddCommands(RunnerCommands& commands) override;

 private:
  ItemContent content_;
  // Lives as long as the scene it was published for.
  std::optional<ItemParts> parts_;
};

}  // namespace game
