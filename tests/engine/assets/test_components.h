/*
 * Each type here lists its loadable members in a static Describe, which ties a JSON key to a
 * member pointer, and each enum offers a name table through an EnumNames overload. AssetsLot
 * gathers many kinds of field in one component, from plain numbers to lists of references, while
 * AssetsCar serves as a target for those references. The journal and the constructor count are
 * shared by all tests in the process, so a test has to account for what earlier ones left there.
 */
#pragma once
// Components and records the asset tests build from JSON. Their Awake writes what it saw to a
// journal, so tests can check that references were in place and who woke.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/assets/field_list.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"

namespace engine::testing {

std::vector<std::string>& AwakeJournal();
int& ConstructedCount();  // components made by the template loader's factories

// The numbers have a gap, so a value is not its position in the name table: Crashed is 4 but third
// in the list.
enum class DriveMode { Queue = 0, Exit = 1, Crashed = 4 };
// The unnamed parameter only selects the overload by its type. The table is static, so the
// returned span stays valid after the call.
inline std::span<const EnumName<DriveMode>> EnumNames(DriveMode) {
  static constexpr EnumName<DriveMode> kNames[] = {
      {"Queue", DriveMode::Queue}, {"Exit", DriveMode::Exit}, {"Crashed", DriveMode::Crashed}};
  return kNames;
}

enum class SmallKind : std::uint8_t { Off = 0, On = 1 };
inline std::span<const EnumName<SmallKind>> EnumNames(SmallKind) {
  static constexpr EnumName<SmallKind> kNames[] = {{"Off", SmallKind::Off}, {"On", SmallKind::On}};
  return kNames;
}

// Something a car can run into, reached through an interface reference.
class Bumpable {
 public:
  virtual ~Bumpable() = default;
  virtual int BumpId() const = 0;
};

struct Spacing {
  float gap = 0.5f;
  Ref<Entity> marker;  // records inside components may reference entities too
  static void Describe(FieldList<Spacing>& fields) {
    fields.Add("gap", &Spacing::gap).Add("marker", &Spacing::marker);
  }
};

// The two bases are unrelated, so getting from a Component pointer to Bumpable takes a
// dynamic_cast; a static_cast would not compile.
class AssetsCar : public Component, public Bumpable {
 public:
  AssetsCar() { ++ConstructedCount(); }
  int id = 0;
  Ref<Entity> body;
  int BumpId() const override { return id; }
  static void Describe(FieldList<AssetsCar>& fields) {
    fields.Add("id", &AssetsCar::id).Add("body", &AssetsCar::body);
  }

 protected:
  void Awake() override;
};

class AssetsLot : public Component {
 public:
  AssetsLot() { ++ConstructedCount(); }
  int priority = 0;
  // Holds only -128 to 127, a narrower range than the int above.
  std::int8_t small = 0;
  float speed = 1;
  bool looped = false;
  std::string label;
  DriveMode mode = DriveMode::Queue;
  SmallKind kind = SmallKind::Off;
  Vec3 offset{0, 0, 0};
  Quat turn{1, 0, 0, 0};
  Color tint;
  // The braces zero all three floats; without them they would start out indeterminate.
  std::array<float, 3> distances{};
  Ref<Entity> camera;
  Ref<AssetsCar> front;
  Ref<Bumpable> bumpable;
  std::vector<Ref<AssetsCar>> cars;
  std::vector<Ref<Entity>> paths;
  Spacing spacing;
  Asset<Template> spawn;
  static void Describe(FieldList<AssetsLot>& fields) {
    fields.Add("priority", &AssetsLot::priority)
        .Add("small", &AssetsLot::small)
        .Add("speed", &AssetsLot::speed)
        .Add("looped", &AssetsLot::looped)
        .Add("label", &AssetsLot::label)
        .Add("mode", &AssetsLot::mode)
        .Add("kind", &AssetsLot::kind)
        .Add("offset", &AssetsLot::offset)
        .Add("turn", &AssetsLot::turn)
        .Add("tint", &AssetsLot::tint)
        .Add("distances", &AssetsLot::distances)
        .Add("camera", &AssetsLot::camera)
        .Add("front", &AssetsLot::front)
        .Add("bumpable", &AssetsLot::bumpable)
        .Add("cars", &AssetsLot::cars)
        .Add("paths", &AssetsLot::paths)
        .Add("spacing", &AssetsLot::spacing)
        .Add("spawn", &AssetsLot::spawn);
  }

 protected:
  void Awake() override;
};

}  // namespace engine::testing
