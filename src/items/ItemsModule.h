#pragma once

#include <memory>
#include <optional>

#include "core/FeatureModule.h"
#include "items/ItemContent.h"
#include "platform/GameObject.h"

namespace game {

class EquipmentManager;
class EquipmentItemPopupWindow;

// What the items put into the game scene, published for the subsystems
// that wire into them.
struct ItemParts {
  EquipmentManager& equipment;
  // Compares against the hero's stats, which whoever has the hero hands it.
  EquipmentItemPopupWindow& comparison;
};

// Items, the inventory, equipment and relics: their content, the
// equipment and relic rows in the shell's panels with their managers, the
// comparison and equipped-item windows, the `inventory`, `relics`,
// `equipment` and `popups` state, and the `equip` and `addItem` commands.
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
  // Made with the content; shared by every launch, since templates belong
  // to no scene.
  std::unique_ptr<engine::GameObject> itemSlotTemplate_;
  // Lives as long as the scene it was published for.
  std::optional<ItemParts> parts_;
};

}  // namespace game
