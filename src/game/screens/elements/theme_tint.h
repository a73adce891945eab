#pragma once
// Gives an image its theme's colour each time it is shown: every theme has a palette of its
// own (a main colour and a light one), keyed by the theme's key; an unknown theme keeps the
// image's designer colour.
#include <span>
#include <string_view>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class ThemeTint : public engine::Component {
 public:
  enum class Role { Main = 0, Light = 1 };

  Role role = Role::Main;  // designer-set

  static void Describe(engine::FieldList<ThemeTint>& fields);

  // The palette colour of a theme, false for a theme without a palette.
  static bool TryGetColor(std::string_view themeKey, Role role, engine::Color& color);

 protected:
  void OnEnable() override;
};

std::span<const engine::EnumName<ThemeTint::Role>> EnumNames(ThemeTint::Role);

}  // namespace vantaro
