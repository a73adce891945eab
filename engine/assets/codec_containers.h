#pragma once
// Codecs of arrays, [key, value] pairs and records (plain classes with designer fields).
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/codec.h"
#include "engine/assets/field_table.h"

namespace engine {

template <class T>
class FieldList;
template <class T>
const FieldTable& FieldsOf();  // engine/assets/field_list.h

// A class whose designer fields are listed by `static void Describe(FieldList<T>&)`.
template <class T>
concept Described = requires(FieldList<T>& fields) {
  T::Describe(fields);
};

template <class X>
struct Codec<std::vector<X>> {
  using Parsed = std::vector < typename Codec < X
  > ::Parsed > ;
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    if (!json.is_array()) return context.Fail("expected an array, got " + DescribeJson(json));
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto step = context.Enter(i);
      typename Codec < X
      > ::Parsed item{};
      if (!Codec<X>::Parse(json[i], context, item)) return false;
      out.push_back(std::move(item));
    }
    return true;
  }
  static void Build(const Parsed& parsed, const Binder& binder, std::vector<X>& out) {
    out.clear();
    out.reserve(parsed.size());
    for (const auto& item : parsed) {
      X
      value{};
      Codec < X
      > ::Build(item, binder, value);
      out.push_back(std::move(value));
    }
  }
};

// A fixed-size array must be written with exactly its length.
template <class X, std::size_t N>
struct Codec<std::array<X, N>> {
  using Parsed = std::array < typename Codec < X
  > ::Parsed, N > ;
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    if (!json.is_array() || json.size() != N) {
      return context.Fail("expected an array of " + std::to_string(N) + ", got " +
                          DescribeJson(json));
    }
    for (std::size_t i = 0; i < N; ++i) {
      auto step = context.Enter(i);
      if (!Codec<X>::Parse(json[i], context, out[i])) return false;
    }
    return true;
  }
  static void Build(const Parsed& parsed, const Binder& binder, std::array<X, N>& out) {
    for (std::size_t i = 0; i < N; ++i) Codec < X
    > ::Build(parsed[i], binder, out[i]);
  }
};

// One entry of a keyed table: [key, value]. Tables are arrays of these and keep their order.
template <class K, class V>
struct Codec<std::pair<K, V>> {
  using Parsed = std::pair<typename Codec<K>::Parsed, typename Codec<V>::Parsed>;
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    if (!json.is_array() || json.size() != 2) {
      return context.Fail("expected a [key, value] pair, got " + DescribeJson(json));
    }
    {
      auto step = context.Enter(0);
      if (!Codec<K>::Parse(json[0], context, out.first)) return false;
    }
    auto step = context.Enter(1);
    return Codec<V>::Parse(json[1], context, out.second);
  }
  static void Build(const Parsed& parsed, const Binder& binder, std::pair<K, V>& out) {
    Codec<K>::Build(parsed.first, binder, out.first);
    Codec<V>::Build(parsed.second, binder, out.second);
  }
};

// A record: an object of its fields (absent ones keep the class's defaults), or the value of
// its one whole field. `void OnAfterLoad()`, when the class has it, runs once the fields are
// written (a keyed table builds its index there).
template <Described R>
struct Codec<R> {
  using Parsed = FieldValues;
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    return FieldsOf<R>().Parse(json, context, out);
  }
  static void Build(const Parsed& parsed, const Binder& binder, R& out) {
    for (const auto& value : parsed) value->ApplyTo(&out, binder);
    if constexpr (requires { out.OnAfterLoad(); }) out.OnAfterLoad();
  }
};

}  // namespace engine
