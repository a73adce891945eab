#pragma once
// Codecs of references: to entities and components of the same template (by path from the
// template root, inactive ones included; null for none) and to assets (by name; null for none).
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/codec.h"
#include "engine/assets/component_type.h"
#include "engine/assets/type_name.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"

namespace engine {

namespace codec_detail {
// The entity index a path names, or -1 for null; false after a Fail.
bool ReadEntityPath(const Json& json, ParseContext& context, int& out);
}  // namespace codec_detail

template <>
struct Codec<Ref<Entity>> {
  using Parsed = int;  // entity index in the template, -1 for none
  static bool Parse(const Json& json, ParseContext& context, int& out) {
    return codec_detail::ReadEntityPath(json, context, out);
  }
  static void Build(int parsed, const Binder& binder, Ref<Entity>& out) {
    out = Ref<Entity>(binder.EntityAt(parsed));
  }
};

// The first component on the entity at the path that is a C (a class or an interface).
template <class C>
struct Codec<Ref<C>> {
  struct Parsed {
    int entity = -1;
    int component = -1;
  };
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    if (!codec_detail::ReadEntityPath(json, context, out.entity)) return false;
    if (out.entity < 0) return true;
    out.component = context.Scope()->FindComponent(out.entity, &Implements<C>);
    if (out.component < 0) {
      return context.Fail("entity \"" + json.get<std::string>() + "\" has no " +
                          ShortTypeName(typeid(C)));
    }
    return true;
  }
  static void Build(const Parsed& parsed, const Binder& binder, Ref<C>& out) {
    out = Ref<C>(dynamic_cast<C*>(binder.ComponentAt(parsed.entity, parsed.component)));
  }
};

// Loaded (and so checked) with the template or record that names it.
template <class T>
struct Codec<Asset<T>> : PlainCodec<Asset<T>> {
  static bool Parse(const Json& json, ParseContext& context, Asset<T>& out) {
    if (json.is_null()) return true;
    if (!json.is_string()) return context.Fail("expected an asset name, got " + DescribeJson(json));
    AssetError error;
    out = AssetDatabase::TryLoad<T>(json.get_ref<const std::string&>(), error);
    if (!out) return context.Fail("cannot load " + json.dump() + ": " + error.ToString());
    return true;
  }
};

}  // namespace engine
