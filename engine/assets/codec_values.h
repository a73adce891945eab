/*
 * Turns one JSON value into one typed C++ value, with the codec picked by template specialization
 * on the field's type. Each Parse checks the JSON first, then either fills `out` and returns true,
 * or returns false. The field classes in field_list.h call it while data loads and keep the parsed
 * result for later. Enums given as numbers go through the integer codec of their underlying type,
 * and the vector and quaternion codecs share ReadNumbers.
 */
#pragma once
// Codecs of plain values: bool, numbers, strings, enums and the math types.
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/codec.h"
#include "engine/assets/enum_names.h"
#include "engine/core/math.h"

namespace engine {

namespace codec_detail {
bool ReadInteger(const Json& json, ParseContext& context, long long min, unsigned long long max,
                 long long& asSigned, unsigned long long& asUnsigned);
bool ReadNumber(const Json& json, ParseContext& context, double limit, double& out);
// Exactly out.size() numbers.
bool ReadNumbers(const Json& json, ParseContext& context, std::span<float> out);
bool ReadColor(const Json& json, ParseContext& context, Color& out);
std::string EnumChoices(std::span<const std::pair<std::string_view, long long>> names);
}  // namespace codec_detail

template <>
struct Codec<bool> : PlainCodec<bool> {
  static bool Parse(const Json& json, ParseContext& context, bool& out) {
    if (!json.is_boolean())
      return context.Fail("expected true or false, got " + DescribeJson(json));
    out = json.get<bool>();
    return true;
  }
};

template <class M>
  requires(std::is_integral_v<M> && !std::is_same_v<M, bool>)
struct Codec<M> : PlainCodec<M> {
  static bool Parse(const Json& json, ParseContext& context, M& out) {
    long long asSigned = 0;
    unsigned long long asUnsigned = 0;
    // The bounds travel in different types because no single one holds both ends: the minimum may
    // be negative, and the maximum of a 64-bit unsigned type does not fit a long long. For int8_t
    // they are -128 and 127, for uint8_t 0 and 255.
    if (!codec_detail::ReadInteger(
            json, context, static_cast<long long>(std::numeric_limits<M>::min()),
            static_cast<unsigned long long>(std::numeric_limits<M>::max()), asSigned, asUnsigned)) {
      return false;
    }
    // The kind of number the JSON holds decides which result is read. Parsed text stores 200 as
    // unsigned and -5 as signed.
    out = json.is_number_unsigned() ? static_cast<M>(asUnsigned) : static_cast<M>(asSigned);
    return true;
  }
};

template <std::floating_point M>
struct Codec<M> : PlainCodec<M> {
  static bool Parse(const Json& json, ParseContext& context, M& out) {
    double value = 0;
    // The value is read as a double with M's largest finite value as the limit, because converting
    // a double beyond float's range is undefined.
    if (!codec_detail::ReadNumber(json, context, std::numeric_limits<M>::max(), value))
      return false;
    out = static_cast<M>(value);
    return true;
  }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
  static bool Parse(const Json& json, ParseContext& context, std::string& out) {
    if (!json.is_string()) return context.Fail("expected a string, got " + DescribeJson(json));
    out = json.get<std::string>();
    return true;
  }
};

// By name ("Bonus") or by number (1); either must be one of the enum's named values.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
  static_assert(NamedEnum<E>,
                "an enum field needs an EnumNames function (engine/assets/enum_names.h)");
  static bool Parse(const Json& json, ParseContext& context, E& out) {
    const auto names = NamesOf<E>();
    if (json.is_string()) {
      // The match is exact, including case: "bonus" does not find "Bonus".
      if (EnumFromString(json.get_ref<const std::string&>(), out)) return true;
      return context.Fail(json.dump() + " is not one of " + Choices());
    }
    // True for signed and unsigned whole numbers. A 1.0 is stored as floating, so it falls through
    // to the last error.
    if (json.is_number_integer()) {
      using Number = std::underlying_type_t<E>;
      // Parsing as the underlying type applies that type's bounds before anything is compared.
      Number number{};
      if (!Codec<Number>::Parse(json, context, number)) return false;
      // The number is looked up rather than cast, so `out` can't get a value without a name. With
      // Default = 0, Bonus = 1 and Challenge = 2, 1 gives Bonus and 3 fails.
      for (const auto& entry : names) {
        if (static_cast<Number>(entry.value) == number) {
          out = entry.value;
          return true;
        }
      }
      return context.Fail(json.dump() + " is not one of " + Choices());
    }
    return context.Fail("expected a name or number of " + Choices() + ", got " +
                        DescribeJson(json));
  }
  static std::string Choices() {
    // Widening each value to long long gives one list type for every enum, so EnumChoices need not
    // be a template.
    std::vector<std::pair<std::string_view, long long>> list;
    for (const auto& entry : NamesOf<E>()) {
      list.emplace_back(
          entry.name, static_cast<long long>(static_cast<std::underlying_type_t<E>>(entry.value)));
    }
    return codec_detail::EnumChoices(list);
  }
};

template <int N, class V>
struct VectorCodec : PlainCodec<V> {
  static bool Parse(const Json& json, ParseContext& context, V& out) {
    // The array's size becomes the span's size, which is how ReadNumbers learns to expect N
    // numbers. V must accept indices 0 to N - 1.
    float values[N];
    if (!codec_detail::ReadNumbers(json, context, values)) return false;
    for (int i = 0; i < N; ++i) out[i] = values[i];
    return true;
  }
};
template <>
struct Codec<Vec2> : VectorCodec<2, Vec2> {};
template <>
struct Codec<Vec3> : VectorCodec<3, Vec3> {};
template <>
struct Codec<Vec4> : VectorCodec<4, Vec4> {};

// Euler angles in degrees, [x, y, z], as the transform writes them.
template <>
struct Codec<Quat> : PlainCodec<Quat> {
  static bool Parse(const Json& json, ParseContext& context, Quat& out) {
    float degrees[3];
    if (!codec_detail::ReadNumbers(json, context, degrees)) return false;
    // The conversion happens once, at parse time, so applying the field later needs no
    // trigonometry.
    out = QuatFromEulerDegrees(Vec3{degrees[0], degrees[1], degrees[2]});
    return true;
  }
};

// [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> : PlainCodec<Color> {
  static bool Parse(const Json& json, ParseContext& context, Color& out) {
    return codec_detail::ReadColor(json, context, out);
  }
};

}  // namespace engine
