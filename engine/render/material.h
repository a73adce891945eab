#pragma once
// How a surface looks: plain data shared between renderers through a shared pointer. Changing
// a shared material changes every renderer that uses it (a combo colour on every lot car);
// MeshRenderer::GetMaterial gives one renderer its own copy to change alone.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::White();
  std::string mainTexture;  // asset name; empty for none
  Color emissionColor = Color::Black();
  bool transparent = false;  // drawn after the opaque ones, blended by its alpha
  bool castsShadows = true;  // false for parts whose shadow the rest of the model covers
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string name, const Color& color = Color::White()) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->color = color;
  return material;
}

}  // namespace engine
