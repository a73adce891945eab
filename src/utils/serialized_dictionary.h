#pragma once
// A keyed table stored as two parallel lists, `keyData` and `valueData`. At run time it is an
// ordinary table that lists its entries in insertion order; the lists are only the stored form:
// OnBeforeSerialize() writes them from the table, OnAfterDeserialize() rebuilds the table from
// them (a repeated key keeps the later value at the first key's place; entries past the
// shorter list are ignored). Records write a table as its list of [key, value] pairs:
//   "_levelTemplates": [["loop_layout", "loop_road"], ["bonus_layout", "bonus_lot"]]
//
//   using VantaroLevelTemplateNamesDictionary = SerializedDictionary<std::string, std::string>;
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/field_list.h"
#include "src/utils/ordered_table.h"

namespace vantaro {

template <class K, class V>
class SerializedDictionary {
 public:
  using const_iterator = typename OrderedTable<K, V>::const_iterator;

  std::vector<K> keyData;
  std::vector<V> valueData;

  // The value of a present key; a missing key throws std::out_of_range.
  const V& operator[](const K& key) const {
    if (const V* value = _table.Find(key)) return *value;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  const V* Find(const K& key) const { return _table.Find(key); }
  V* Find(const K& key) { return _table.Find(key); }
  bool TryGetValue(const K& key, V& value) const {
    const V* found = _table.Find(key);
    if (!found) return false;
    value = *found;
    return true;
  }
  bool ContainsKey(const K& key) const { return _table.Contains(key); }

  void Set(const K& key, V value) { _table.Set(key, std::move(value)); }
  // A present key throws std::invalid_argument and changes nothing.
  void Add(const K& key, V value) {
    if (!_table.TryAdd(key, std::move(value))) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
  }
  bool Remove(const K& key) { return _table.Remove(key); }
  void Clear() { _table.Clear(); }

  int Count() const { return static_cast<int>(_table.size()); }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& [key, _] : _table) keys.push_back(key);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& [_, value] : _table) values.push_back(value);
    return values;
  }
  const_iterator begin() const { return _table.begin(); }
  const_iterator end() const { return _table.end(); }

  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : _table) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }

  void OnAfterDeserialize() {
    _table.Clear();
    for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) {
      _table.Set(keyData[i], valueData[i]);
    }
  }

 private:
  OrderedTable<K, V> _table;
};

}  // namespace vantaro

namespace engine {

// Read as [key, value] pairs into the two stored lists, then indexed.
template <class K, class V>
struct Codec<vantaro::SerializedDictionary<K, V>> {
  using Pairs = std::vector<std::pair<K, V>>;
  using Parsed = typename Codec<Pairs>::Parsed;
  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    return Codec<Pairs>::Parse(json, context, out);
  }
  static void Build(const Parsed& parsed, const Binder& binder,
                    vantaro::SerializedDictionary<K, V>& out) {
    Pairs pairs;
    Codec<Pairs>::Build(parsed, binder, pairs);
    out.keyData.clear();
    out.valueData.clear();
    for (auto& [key, value] : pairs) {
      out.keyData.push_back(std::move(key));
      out.valueData.push_back(std::move(value));
    }
    out.OnAfterDeserialize();
  }
};

}  // namespace engine
