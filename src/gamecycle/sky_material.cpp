#include "src/gamecycle/sky_material.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/record_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"

namespace vantaro {

static const engine::RegisterRecord<SkyMaterial> kSkyMaterialRecord{"SkyMaterial"};

void SkyMaterial::Describe(engine::FieldList<SkyMaterial>& fields) {
  fields.Add("top", &SkyMaterial::top)
      .Add("horizon", &SkyMaterial::horizon)
      .Add("bottom", &SkyMaterial::bottom);
}

void ApplySkyMaterial(std::string_view name) {
  if (!engine::Runtime::HasCurrent()) return;
  engine::Sky& scene = engine::Runtime::Current().GetService<engine::RenderSystem>().Settings().sky;
  if (name.empty()) {
    scene = engine::Sky{};  // a level after one with its own sky does not keep that one
    return;
  }
  const engine::Asset<SkyMaterial> sky = engine::AssetDatabase::Load<SkyMaterial>(
      std::string(SkyMaterial::Folder) + std::string(name));
  if (!sky) return;  // the loader said why
  scene = sky->ToSky();
}

}  // namespace vantaro
