/*
 * Loads the game scene, takes the level catalog from its config and collects problems into one
 * list. Each layout's template is built once and its level records are compared with the lots
 * found in it; then the level lists are looked up by name in the catalog. A failure that leaves
 * nothing further to inspect ends that stage early, while a bad record or name only adds an entry
 * and the loop goes on.
 */
#include "src/game/level/level_catalog_check.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/level/level_car_counts.h"
#include "src/game/level/level_data_rules.h"
#include "src/game/level/level_parts_binding.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/road/road_slots.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"

namespace vantaro {
namespace {

constexpr const char* kGameScene = "Templates/Game";

// Holds references to the runtime and the problem list, so both must outlive it; CheckLevelCatalog
// keeps them as locals beside it.
struct Check {
  engine::Runtime& runtime;
  std::vector<engine::AssetError>& problems;
  std::string catalogFile;

  void Problem(std::string file, std::string field, std::string problem) {
    problems.push_back({std::move(file), "", std::move(field), std::move(problem)});
  }

  // Each early return depends on the step before: without a template name there is nothing to
  // load, and without lots there is nothing to compare the counts with. One such failure therefore
  // stands for all the records of the layout.
  void Layout(const std::string& layout, const LayoutLevelDataList& list,
              const VantaroLevelData& catalog) {
    const std::string* templateName = catalog._levelTemplates.Find(layout);
    if (!templateName) {
      Problem(catalogFile, "_levelTemplates",
              fmt::format("layout '{}' has no level template", layout));
      return;
    }
    const std::string assetName =
        std::string(KelGameController::LevelTemplateFolder) + *templateName;
    engine::AssetError error;
    const engine::Asset<engine::Template> asset =
        engine::AssetDatabase::TryLoad<engine::Template>(assetName, error);
    if (!asset) {
      Problem(catalogFile, "_levelTemplates",
              fmt::format("layout '{}' cannot load its template: {}", layout, error.ToString()));
      return;
    }
    // Lives until the end of this method, because the parts made below come from the level
    // behaviour inside it.
    const DormantInstance instance(asset, runtime);
    auto* level =
        instance.Root() ? instance.Root()->GetComponent<VantaroLevelBehaviour>() : nullptr;
    if (!level) {
      Problem(assetName + ".json", "", "the root has no VantaroLevelBehaviour: it is no level");
      return;
    }
    const LevelParts parts = MakeLevelParts(*level);
    if (parts.lots.empty()) {
      Problem(assetName + ".json", "VantaroLevelBehaviour.parkingLotControllers",
              "the level has no lot");
      return;
    }
    for (std::size_t i = 0; i < list.Levels.size(); ++i) {
      const LevelData& record = list.Levels[i];
      const std::string field =
          fmt::format("_levelData[{}].Levels[{}] ('{}')", layout, i, record.LevelName);
      if (auto problem = FindLevelDataProblem(record)) {
        Problem(catalogFile, field, *problem);
        // Skips the car count check, so a record yields one problem at most.
        continue;
      }
      // Capacities are worked out per record, as IsReverse decides which kind of exit path is
      // counted.
      if (auto problem =
              FindCarCountProblem(record.CarCount, LotCapacities(parts.lots, record.IsReverse))) {
        Problem(catalogFile, field,
                fmt::format("car counts do not fit '{}': {}", assetName, *problem));
      }
    }
  }

  void LevelList(const std::vector<std::string>& names, const VantaroLevelData& catalog,
                 const std::string& file, const std::string& field) {
    // Unknown names already reported. For the list A, B, A with A unknown, one problem is added,
    // at index 0.
    std::set<std::string> told;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (told.contains(names[i])) continue;
      // GetLayoutNameOf signals an unknown name by throwing; the exception is caught per name so
      // that the rest of the list is still checked, and its text becomes the problem.
      try {
        catalog.GetLayoutNameOf(names[i]);
      } catch (const std::exception& e) {
        told.insert(names[i]);
        Problem(file, fmt::format("{}[{}]", field, i), e.what());
      }
    }
  }
};

}  // namespace

std::vector<engine::AssetError> CheckLevelCatalog() {
  std::vector<engine::AssetError> problems;
  // Declared before the scene instance, so it is destroyed after it.
  engine::Runtime runtime;
  engine::AssetError error;
  const engine::Asset<engine::Template> game =
      engine::AssetDatabase::TryLoad<engine::Template>(kGameScene, error);
  if (!game) return problems;  // the file check has said why
  const DormantInstance scene(game, runtime);
  const GameConfig* config =
      scene.Root()->GetComponentInChildren<GameConfig>(/*includeInactive=*/true);
  if (!config) {
    problems.push_back(
        {std::string(kGameScene) + ".json", "", "", "the game scene has no GameConfig"});
    return problems;
  }
  if (!config->_vantaroLevelData) {
    problems.push_back({std::string(kGameScene) + ".json", "", "GameConfig._vantaroLevelData",
                        "names no level catalog"});
    return problems;
  }
  // Reached through the config component, which belongs to the scene instance; the scene has to
  // stay in scope while the catalog is used.
  const VantaroLevelData& catalog = *config->_vantaroLevelData;
  Check check{runtime, problems, config->_vantaroLevelData.Name() + ".json"};
  for (const auto& [layout, list] : catalog._levelData) check.Layout(layout, list, catalog);
  // A scene without this controller skips its list without a problem being added.
  if (const auto* cycle = scene.Root()->GetComponentInChildren<KelGameController>(true)) {
    check.LevelList(cycle->_levelList, catalog, std::string(kGameScene) + ".json",
                    "KelGameController._levelList");
  }
  // The order every run applies while no remote one has arrived.
  const RemoteDataAccessController builtIn;
  // This list has no asset file, so a description takes the place of the file name.
  check.LevelList(builtIn.GetLevels(), catalog, "(the built-in remote level_order)", "level_order");
  return problems;
}

}  // namespace vantaro
