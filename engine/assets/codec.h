#pragma once
// How one C++ type of designer field is read. Every Codec<M> has
//   using Parsed = ...;  the checked form a loaded template or record keeps
//   static bool Parse(const Json&, ParseContext&, Parsed&);  false after context.Fail(...)
//   static void Build(const Parsed&, const Binder&, M& out);  writes one instance's value
// Checking happens once, at load; Build only copies and looks up built entities.
//
// Supported: bool, integers (range-checked), float, double, std::string, enums with names
// (engine/assets/enum_names.h), Vec2, Vec3, Vec4, Quat (Euler degrees), Color, std::vector,
// std::array (exact length), std::pair ([key, value]), records (classes with Describe),
// Ref<Entity>, Ref<a component class or interface>, Asset<T>.
#include "engine/assets/json.h"
#include "engine/assets/parse_context.h"

namespace engine {

template <class M>
struct Codec;  // a field of an unsupported type stops the build here

// For types whose checked form is the value itself.
template <class M>
struct PlainCodec {
  using Parsed = M;
  static void Build(const M& parsed, const Binder&, M& out) { out = parsed; }
};

}  // namespace engine
