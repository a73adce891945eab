/*
 * Small builders for the scene JSON, used to put entities together and to draw simple meshes. The
 * free functions change the entity they are given, and numbers passed through Tidy come out short
 * and repeatable. Shapes collects parts, each naming its paint by index, and Component turns the
 * paints and parts into one ProceduralMesh; Strip and Dashes break a track down into plain boxes.
 */
#include "tools/level_gen/scene_json.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace vantaro::level_gen {

// Rounds to four decimals, so a float 0.3 widened to 0.30000001 is written as 0.3. A tiny negative
// such as -0.00001 rounds to minus zero, which the second line turns into plain 0.
double Tidy(double value) {
  const double rounded = std::round(value * 10000) / 10000;
  return rounded == 0 ? 0.0 : rounded;
}

Json Vec(double x, double y, double z) { return Json::array({Tidy(x), Tidy(y), Tidy(z)}); }
Json Vec(const engine::Vec3& v) { return Vec(v.x, v.y, v.z); }
Json Rgba(const engine::Color& c) {
  return Json::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)});
}

Json Entity(const std::string& name) {
  Json entity = Json::object();
  entity["name"] = name;
  return entity;
}

Json& At(Json& entity, double x, double y, double z) {
  entity["position"] = Vec(x, y, z);
  return entity;
}

// A turn that rounds to zero on all three axes writes nothing, and a rotation set earlier then
// stays.
Json& Turned(Json& entity, double pitch, double yaw, double roll) {
  if (Tidy(pitch) != 0 || Tidy(yaw) != 0 || Tidy(roll) != 0)
    entity["rotation"] = Vec(pitch, yaw, roll);
  return entity;
}

// The reference points into the array, so use it before adding another component, which may move
// the elements.
Json& AddComponent(Json& entity, Json component) {
  if (!entity.contains("components")) entity["components"] = Json::array();
  entity["components"].push_back(std::move(component));
  return entity["components"].back();
}

Json& AddChild(Json& entity, Json child) {
  if (!entity.contains("children")) entity["children"] = Json::array();
  entity["children"].push_back(std::move(child));
  return entity["children"].back();
}

// `y` is the underside: a box at 0.02 that is 0.01 high gets its centre at 0.025. Paint 0 is left
// out of the part; other numbers index the materials in the order Component writes them.
void Shapes::Box(int paint, double x, double y, double z, double width, double height,
                 double length, double yaw) {
  Json part = {{"shape", "Box"},
               {"size", Vec(width, height, length)},
               {"position", Vec(x, y + height / 2, z)}};
  if (Tidy(yaw) != 0) part["rotation"] = Vec(0, yaw, 0);
  if (paint != 0) part["material"] = paint;
  _parts.push_back(std::move(part));
}

void Shapes::RoundedBox(int paint, double x, double y, double z, double width, double height,
                        double length, double bevel, double yaw) {
  Json part = {{"shape", "RoundedBox"},
               {"size", Vec(width, height, length)},
               {"position", Vec(x, y + height / 2, z)},
               {"bevel", Tidy(bevel)}};
  if (Tidy(yaw) != 0) part["rotation"] = Vec(0, yaw, 0);
  if (paint != 0) part["material"] = paint;
  _parts.push_back(std::move(part));
}

void Shapes::Cylinder(int paint, double x, double y, double z, double diameter, double height,
                      int segments) {
  Json part = {{"shape", "Cylinder"},
               {"size", Vec(diameter, height, diameter)},
               {"position", Vec(x, y + height / 2, z)},
               {"segments", segments}};
  if (paint != 0) part["material"] = paint;
  _parts.push_back(std::move(part));
}

void Shapes::Strip(int paint, const Track& track, double offset, double width, double lift,
                   double thickness, double step) {
  const Track side = track.Offset(offset);
  // A straight track needs no bends followed, so its step is the full length and one box covers
  // it.
  const std::vector<GroundPose> samples = side.Samples(side.IsStraight() ? side.Length() : step);
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const Ground a = samples[i].position, b = samples[i + 1].position;
    const Ground mid = (a + b) * 0.5;
    const double length = glm::length(b - a);
    // Neighbouring samples must not coincide, since a zero length cannot be normalized.
    const GroundPose along{mid, glm::normalize(b - a)};
    // A little longer than its stretch, so bends show no gaps.
    Box(paint, mid.x, lift, mid.y, width, thickness, length + width * 0.15, along.Yaw());
  }
}

void Shapes::Dashes(int paint, const Track& track, double offset, double width, double lift,
                    double dash, double every) {
  const Track side = track.Offset(offset);
  // Dashes are centred in their intervals: with 1.6 between them the centres are 0.8, 2.4, 4.0 and
  // so on. One that would reach the track's end is left out, not shortened.
  for (double at = every / 2; at + dash / 2 < side.Length(); at += every) {
    const GroundPose pose = side.At(at);
    Box(paint, pose.position.x, lift, pose.position.y, width, 0.01, dash, pose.Yaw());
  }
}

Json Shapes::Component() const {
  Json materials = Json::array();
  for (const Paint& paint : _paints) {
    Json m = {{"name", paint.name}, {"color", Rgba(paint.color)}};
    // Only red, green and blue count here; an alpha alone does not make a paint glow.
    if (paint.emission.r != 0 || paint.emission.g != 0 || paint.emission.b != 0) {
      m["emissionColor"] = Rgba(paint.emission);
    }
    materials.push_back(std::move(m));
  }
  return {{"type", "ProceduralMesh"}, {"materials", materials}, {"parts", _parts}};
}

}  // namespace vantaro::level_gen
