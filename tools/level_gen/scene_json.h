#pragma once
// Small builders for the JSON of templates: entities, components, numbers kept to a tidy
// precision (so the files read well and come out the same on every machine), and low-poly
// shapes for ProceduralMesh.
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/math.h"
#include "tools/level_gen/track.h"

namespace vantaro::level_gen {

using engine::Json;

// Rounded to 1/10000, and never "-0".
double Tidy(double value);
Json Vec(double x, double y, double z);
Json Vec(const engine::Vec3& v);
Json Rgba(const engine::Color& c);

Json Entity(const std::string& name);
Json& At(Json& entity, double x, double y, double z);
Json& Turned(Json& entity, double pitch, double yaw, double roll);
Json& AddComponent(Json& entity, Json component);
Json& AddChild(Json& entity, Json child);  // returns the child as placed

// A shared material for ProceduralMesh.
struct Paint {
  std::string name;
  engine::Color color;
  engine::Color emission = engine::Color::Black();
};

// One ProceduralMesh of boxes, rounded boxes and cylinders in its materials.
class Shapes {
 public:
  explicit Shapes(std::vector<Paint> paints) : _paints(std::move(paints)) {}
  // A box of (width, height, length) sitting on the ground at y, turned by yaw degrees.
  void Box(int paint, double x, double y, double z, double width, double height, double length,
           double yaw = 0);
  void RoundedBox(int paint, double x, double y, double z, double width, double height,
                  double length, double bevel, double yaw = 0);
  void Cylinder(int paint, double x, double y, double z, double diameter, double height,
                int segments = 8);
  // A strip `width` wide along a track, `offset` to its right, laid `lift` above the ground.
  void Strip(int paint, const Track& track, double offset, double width, double lift,
             double thickness = 0.02, double step = 1.0);
  // Dashes along a track: `dash` long every `every`.
  void Dashes(int paint, const Track& track, double offset, double width, double lift, double dash,
              double every);

  bool Empty() const { return _parts.empty(); }
  Json Component() const;

 private:
  std::vector<Paint> _paints;
  Json _parts = Json::array();
};

}  // namespace vantaro::level_gen
