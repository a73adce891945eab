#pragma once
// The designer fields of a component or record, listed beside the class:
//
//   class LotCarBehaviour : public CarBaseBehaviour {
//    public:
//     static void Describe(engine::FieldList<LotCarBehaviour>& fields) {
//       CarBaseBehaviour::Describe(fields);  // a base lists its own (a template on Self)
//       fields.Add("priority", &LotCarBehaviour::priority)
//             .Add("_raycastPoints", &LotCarBehaviour::_raycastPoints);
//     }
//     int priority = 0;
//    private:
//     std::vector<engine::Ref<engine::Entity>> _raycastPoints;  // transforms: their entities
//   };
//
// A class that guards its state behind setters (clamps, checks) lists those instead:
//   fields.Property("alpha", &CanvasGroup::SetAlpha);
//
// A base class shared by several registered classes writes
//   template <class Self> static void Describe(engine::FieldList<Self>& fields);
// Names are the designer names as the data writes them. The field's C++ type decides how its
// JSON is read (engine/assets/codec.h). A header may only declare Describe (with
// `template <class T> class FieldList;` in namespace engine) and define it in the .cpp.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/codec.h"
#include "engine/assets/codec_containers.h"
#include "engine/assets/codec_references.h"
#include "engine/assets/codec_values.h"
#include "engine/assets/field_table.h"

namespace engine {

namespace field_detail {

template <class T, class M>
class MemberValue final : public FieldValue {
 public:
  MemberValue(M T::*member, typename Codec<M>::Parsed parsed)
      : _member(member), _parsed(std::move(parsed)) {}
  void ApplyTo(void* object, const Binder& binder) const override {
    Codec<M>::Build(_parsed, binder, static_cast<T*>(object)->*_member);
  }

 private:
  M T::*_member;
  typename Codec<M>::Parsed _parsed;
};

template <class T, class M>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, M T::*member) : FieldInfo(std::move(name)), _member(member) {}
  std::unique_ptr<FieldValue> Parse(const Json& json, ParseContext& context) const override {
    typename Codec<M>::Parsed parsed{};
    if (!Codec<M>::Parse(json, context, parsed)) return nullptr;
    return std::make_unique<MemberValue<T, M>>(_member, std::move(parsed));
  }

 private:
  M T::*_member;
};

// A value written through the class's setter, so the setter's checks apply to loaded data.
template <class T, class A>
class SetterValue final : public FieldValue {
 public:
  using Value = std::remove_cvref_t<A>;
  SetterValue(void (T::*setter)(A), typename Codec<Value>::Parsed parsed)
      : _setter(setter), _parsed(std::move(parsed)) {}
  void ApplyTo(void* object, const Binder& binder) const override {
    Value value{};
    Codec<Value>::Build(_parsed, binder, value);
    (static_cast<T*>(object)->*_setter)(std::move(value));
  }

 private:
  void (T::*_setter)(A);
  typename Codec<Value>::Parsed _parsed;
};

template <class T, class A>
class SetterField final : public FieldInfo {
 public:
  using Value = std::remove_cvref_t<A>;
  SetterField(std::string name, void (T::*setter)(A))
      : FieldInfo(std::move(name)), _setter(setter) {}
  std::unique_ptr<FieldValue> Parse(const Json& json, ParseContext& context) const override {
    typename Codec<Value>::Parsed parsed{};
    if (!Codec<Value>::Parse(json, context, parsed)) return nullptr;
    return std::make_unique<SetterValue<T, A>>(_setter, std::move(parsed));
  }

 private:
  void (T::*_setter)(A);
};

}  // namespace field_detail

template <class T>
class FieldList {
 public:
  explicit FieldList(FieldTable& table) : _table(table) {}

  // A member of T or of one of its bases.
  template <class M, class C>
  requires std::is_base_of_v<C, T> FieldList& Add(std::string_view name, M C::*member) {
    _table.Add(std::make_unique<field_detail::MemberField<T, M>>(std::string(name),
                                                                 static_cast<M T::*>(member)));
    return *this;
  }

  // A value handed to a one-argument setter of T or of one of its bases.
  template <class A, class C>
  requires std::is_base_of_v<C, T> FieldList& Property(std::string_view name,
                                                       void (C::*setter)(A)) {
    _table.Add(std::make_unique<field_detail::SetterField<T, A>>(
        std::string(name), static_cast<void (T::*)(A)>(setter)));
    return *this;
  }

  // The class is written as this member's value alone: a keyed table whose data is its list
  // of [key, value] pairs, for example.
  template <class M, class C>
  requires std::is_base_of_v<C, T> FieldList& Whole(M C::*member) {
    _table.AddWhole(
        std::make_unique<field_detail::MemberField<T, M>>("", static_cast<M T::*>(member)));
    return *this;
  }

 private:
  FieldTable& _table;
};

// The fields of T, listed on first use; a class without Describe has none.
template <class T>
const FieldTable& FieldsOf() {
  static const FieldTable table = [] {
    FieldTable built;
    if constexpr (Described<T>) {
      FieldList<T> list(built);
      T::Describe(list);
    }
    return built;
  }();
  return table;
}

}  // namespace engine
