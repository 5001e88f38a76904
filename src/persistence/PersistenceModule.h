#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/FeatureModule.h"

namespace game {

// Persistence: the save manager in the game scene, which loads the save and
// starts the managers in order, saves as the game runs and tells the player
// of a save it could not load; the Export and Import buttons of the
// settings window; the `save` state; and the command line's copies.
class PersistenceModule : public FeatureModule {
 public:
  std::string_view name() const override { return "persistence"; }
  // Comes after every module whose state it saves; needs the RitualManager
  // and the settings window published before it.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  // `corruptSave truncated|empty|garbage|wrongType`: damages save.sav as a
  // cut write, a failing disk or a wrong edit would, and writes nothing more
  // this launch.
  void AddCommands(RunnerCommands& commands) override;

  // `grovewarden save export|import FILE`: copies the save of `dataDir` to
  // FILE, or puts FILE in its place keeping the old one as a backup, each
  // checked against the content of `contentDir`. FILE "-" is `out` for an
  // export and `in` for an import. Writes what was done to `out` (unless the
  // save went there), or what is wrong to `errors`; returns the exit status,
  // 0 when done. `folderBusy`, when set, says why the data folder may not be
  // used now, and nothing is done. Throws ContentError when the content is
  // broken.
  static int RunSaveCommand(std::string_view action, const std::filesystem::path& file,
                            const std::filesystem::path& dataDir,
                            const std::filesystem::path& contentDir, std::istream& in,
                            std::ostream& out, std::ostream& errors,
                            const std::optional<std::string>& folderBusy = std::nullopt);
};

}  // namespace game
