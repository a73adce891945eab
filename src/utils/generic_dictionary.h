#pragma once
// A keyed table whose stored form is the designer's list of (key, value) pairs, kept exactly as
// written: `list` is the truth that is saved, and the lookup side is rebuilt from it after
// loading. A list with a missing or repeated key still loads (the first of a repeated key wins)
// and raises `KeyCollision()`, so a tool can point the designer at it instead of losing data.
//
//   GenericDictionary<std::string, std::string> texts;
//   texts.list = {{"play", "Play"}, {"quit", "Quit"}};
//   texts.OnAfterDeserialize();
//   texts["play"];  // "Play"
//
// Records write it as its list of [key, value] pairs; a null key is an entry without a key.
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/field_list.h"
#include "src/utils/ordered_table.h"

namespace vantaro {

template <class K, class V>
struct KeyValuePair {
  K Key{};
  V Value{};
  bool operator==(const KeyValuePair&) const = default;
};

template <class K, class V>
class GenericDictionary {
 public:
  using Pair = KeyValuePair<K, V>;
  // One entry of the stored list. A key left empty in the file has no value here.
  struct StoredPair {
    std::optional<K> Key;
    V Value{};
  };
  using const_iterator = typename OrderedTable<K, V>::const_iterator;

  // The stored list, in designer order. Editing it directly takes effect at the next
  // OnAfterDeserialize(); the operations below keep it and the lookups in step.
  std::vector<StoredPair> list;
  // Carried for the callers that ask; nothing enforces it.
  bool IsReadOnly = false;

  bool KeyCollision() const { return _keyCollision; }

  // The value of a present key; a missing key throws std::out_of_range.
  const V& operator[](const K& key) const {
    if (const V* value = _dict.Find(key)) return *value;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }

  // Replaces the value of a present key, in the list too; a new key is appended to both.
  void Set(const K& key, V value) {
    _dict.Set(key, value);
    if (auto it = _indexByKey.find(key); it != _indexByKey.end()) {
      list[it->second] = StoredPair{key, std::move(value)};
    } else {
      _indexByKey.emplace(key, static_cast<int>(list.size()));
      list.push_back(StoredPair{key, std::move(value)});
    }
  }

  // A present key throws std::invalid_argument and changes nothing.
  void Add(const K& key, V value) {
    if (!_dict.TryAdd(key, value)) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
    _indexByKey.emplace(key, static_cast<int>(list.size()));
    list.push_back(StoredPair{key, std::move(value)});
  }
  void Add(const Pair& pair) { Add(pair.Key, pair.Value); }

  bool Remove(const K& key) {
    if (!_dict.Remove(key)) return false;
    auto it = _indexByKey.find(key);
    const int removed = it->second;
    _indexByKey.erase(it);
    list.erase(list.begin() + removed);
    for (auto& [_, position] : _indexByKey) {
      if (position > removed) --position;
    }
    return true;
  }
  // Removes only when the key is present with an equal value.
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.Key); }

  bool ContainsKey(const K& key) const { return _dict.Contains(key); }
  bool Contains(const Pair& pair) const {
    const V* value = _dict.Find(pair.Key);
    return value && *value == pair.Value;
  }
  bool TryGetValue(const K& key, V& value) const {
    const V* found = _dict.Find(key);
    if (!found) return false;
    value = *found;
    return true;
  }

  int Count() const { return static_cast<int>(_dict.size()); }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& [key, _] : _dict) keys.push_back(key);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& [_, value] : _dict) values.push_back(value);
    return values;
  }
  const_iterator begin() const { return _dict.begin(); }
  const_iterator end() const { return _dict.end(); }

  void Clear() {
    list.clear();
    _dict.Clear();
    _indexByKey.clear();
  }

  // Copies the entries, in enumeration order, to (*array)[index...]. Throws
  // std::invalid_argument for no array or too little room, std::out_of_range for a negative
  // index.
  void CopyTo(std::vector<Pair>* array, int index) const {
    if (array == nullptr) throw std::invalid_argument("The array cannot be null.");
    if (index < 0) throw std::out_of_range("The starting array index cannot be negative.");
    if (static_cast<int>(array->size()) - index < Count()) {
      throw std::invalid_argument("The destination array has fewer elements than the collection.");
    }
    for (const auto& [key, value] : _dict) (*array)[index++] = Pair{key, value};
  }

  // The list is already the stored form.
  void OnBeforeSerialize() {}

  void OnAfterDeserialize() {
    _dict.Clear();
    _indexByKey.clear();
    _keyCollision = false;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      const StoredPair& entry = list[i];
      if (!entry.Key || !_dict.TryAdd(*entry.Key, entry.Value)) {
        _keyCollision = true;
        continue;
      }
      _indexByKey.emplace(*entry.Key, i);
    }
  }

 private:
  std::unordered_map<K, int> _indexByKey;
  OrderedTable<K, V> _dict;
  bool _keyCollision = false;
};

}  // namespace vantaro

namespace engine {

template <class K, class V>
struct Codec<vantaro::GenericDictionary<K, V>> {
  struct ParsedPair {
    std::optional<typename Codec<K>::Parsed> key;
    typename Codec<V>::Parsed value{};
  };
  using Parsed = std::vector<ParsedPair>;

  static bool Parse(const Json& json, ParseContext& context, Parsed& out) {
    if (!json.is_array()) return context.Fail("expected an array, got " + DescribeJson(json));
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto step = context.Enter(i);
      const Json& pair = json[i];
      if (!pair.is_array() || pair.size() != 2) {
        return context.Fail("expected a [key, value] pair, got " + DescribeJson(pair));
      }
      ParsedPair parsed;
      if (!pair[0].is_null()) {
        auto keyStep = context.Enter(0);
        if (!Codec<K>::Parse(pair[0], context, parsed.key.emplace())) return false;
      }
      auto valueStep = context.Enter(1);
      if (!Codec<V>::Parse(pair[1], context, parsed.value)) return false;
      out.push_back(std::move(parsed));
    }
    return true;
  }

  static void Build(const Parsed& parsed, const Binder& binder,
                    vantaro::GenericDictionary<K, V>& out) {
    out.list.clear();
    for (const ParsedPair& pair : parsed) {
      typename vantaro::GenericDictionary<K, V>::StoredPair stored;
      if (pair.key) Codec<K>::Build(*pair.key, binder, stored.Key.emplace());
      Codec<V>::Build(pair.value, binder, stored.Value);
      out.list.push_back(std::move(stored));
    }
    out.OnAfterDeserialize();
  }
};

}  // namespace engine
