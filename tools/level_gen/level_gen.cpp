/*
 * Turns the layout descriptions, the car template and the difficulty curve into asset files.
 * Everything is first made in memory as a map from file name to JSON text, and the writing starts
 * only once the whole map is made, so an input that cannot be used leaves the output folder as it
 * was. Errors travel up as false with a message in `error`.
 */
#include "tools/level_gen/level_gen.h"

#include <fstream>
#include <sstream>

#include "engine/assets/json.h"
#include "tools/level_gen/challenge_props.h"
#include "tools/level_gen/difficulty_curve.h"
#include "tools/level_gen/environment_template.h"
#include "tools/level_gen/json_layout.h"
#include "tools/level_gen/layout_description.h"
#include "tools/level_gen/level_template.h"
#include "tools/level_gen/themes.h"

namespace vantaro::level_gen {
namespace {

// The parser throws on malformed text; the catch turns that into the false and message used here,
// with the file's name in front.
bool ReadJson(const std::filesystem::path& file, engine::Json& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    out = engine::Json::parse(text.str());
  } catch (const std::exception& e) {
    error = file.string() + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace

bool MakeAllFiles(const std::filesystem::path& layoutsFile, const std::filesystem::path& assets,
                  std::map<std::string, std::string>& files, std::string& error) {
  engine::Json description, lotCar;
  if (!ReadJson(layoutsFile, description, error)) return false;
  if (!ReadJson(assets / "Templates/Cars/LotCar.json", lotCar, error)) return false;
  const std::vector<LayoutSpec> layouts = ParseLayouts(description, error);
  // An empty list is the sign of failure here. A message already set by the parsing is kept, and
  // the general one fills in only when there is none.
  if (layouts.empty()) {
    if (error.empty()) error = "no layout described";
    return false;
  }
  for (const LayoutSpec& layout : layouts) {
    const engine::Json level = MakeLevelTemplate(layout, error);
    if (level.is_null()) return false;
    files["Levels/" + layout.templateName + ".json"] = WriteJson(level);
  }
  for (const ThemeLook& theme : Themes()) {
    for (const EnvironmentKind& kind : EnvironmentKinds()) {
      files["Environments/" + EnvironmentTemplateName(theme, kind) + ".json"] =
          WriteJson(MakeEnvironmentTemplate(theme, kind));
    }
  }
  // Counts up to and including kMostLotCars, because the front car of a full lot of ten names
  // LotCar_10.
  for (int priority = 1; priority <= kMostLotCars; ++priority) {
    files[LotCarTemplateName(priority) + ".json"] = WriteJson(MakeLotCarTemplate(lotCar, priority));
  }
  for (const ChallengeKindLook& kind : ChallengeKinds()) {
    files[ChallengeCarTemplateName(kind) + ".json"] =
        WriteJson(MakeChallengeCarTemplate(lotCar, kind));
    files[ChallengeCarVisualName(kind) + ".json"] = WriteJson(MakeChallengeCarVisual(kind));
  }
  engine::Json curve, gameScene, catalog;
  if (!ReadJson(DifficultyCurveFile(layoutsFile), curve, error)) return false;
  if (!ReadJson(assets / "Templates/Game.json", gameScene, error)) return false;
  // The catalog is read whole, tuned in place and stored under the name it was read from, so its
  // output replaces the whole file.
  if (!ReadJson(assets / kLevelCatalog, catalog, error)) return false;
  if (!ApplyDifficultyCurve(curve, LevelOrderOf(gameScene), catalog, error)) return false;
  files[kLevelCatalog] = WriteJson(catalog);
  return true;
}

bool WriteAllFiles(const std::filesystem::path& layoutsFile,
                   const std::filesystem::path& inputAssets,
                   const std::filesystem::path& outputAssets, std::string& error) {
  std::map<std::string, std::string> files;
  if (!MakeAllFiles(layoutsFile, inputAssets, files, error)) return false;
  for (const auto& [name, text] : files) {
    const std::filesystem::path file = outputAssets / name;
    // `ec` keeps this call from throwing. If the folder could not be made, the stream below fails
    // to open and its check reports the file.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

}  // namespace vantaro::level_gen
