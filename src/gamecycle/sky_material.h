#pragma once
// A level's sky, as a designer record: the gradient from overhead to below the horizon.
// Files sit under Records/Skies/ and a level names one by its file name (its `_skybox`):
//
//   {"type": "SkyMaterial", "top": [0.36, 0.62, 0.95, 1], "horizon": [...], "bottom": [...]}
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/sky.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

struct SkyMaterial {
  static constexpr std::string_view Folder = "Records/Skies/";

  engine::Color top = engine::Sky{}.top;
  engine::Color horizon = engine::Sky{}.horizon;
  engine::Color bottom = engine::Sky{}.bottom;

  static void Describe(engine::FieldList<SkyMaterial>& fields);
  engine::Sky ToSky() const { return {top, horizon, bottom}; }
};

// Makes the named sky the scene's (every camera clearing to the sky draws it). An empty name
// gives the scene the plain default sky; a name with no record logs an error and keeps the
// sky as it is.
void ApplySkyMaterial(std::string_view name);

}  // namespace vantaro
