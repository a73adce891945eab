#pragma once
// A hash table that lists its entries in the order their keys were first added: the order the
// designer wrote them in. Setting a present key replaces its value where it stands; removing a
// key keeps the order of the others. Lookups are hashed; removal is linear (designer tables are
// small and rarely change at run time).
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantaro {

template <class K, class V, class Hash = std::hash<K>>
class OrderedTable {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  const V* Find(const K& key) const {
    auto it = _positions.find(key);
    return it == _positions.end() ? nullptr : &_entries[it->second].second;
  }
  V* Find(const K& key) {
    auto it = _positions.find(key);
    return it == _positions.end() ? nullptr : &_entries[it->second].second;
  }
  bool Contains(const K& key) const { return _positions.contains(key); }

  // Appends a new key, or replaces the value of a present one in place.
  void Set(const K& key, V value) {
    if (V* present = Find(key)) {
      *present = std::move(value);
      return;
    }
    _positions.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(value));
  }

  // Appends a new key; a present key is left untouched and gives false.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    _positions.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(value));
    return true;
  }

  bool Remove(const K& key) {
    auto it = _positions.find(key);
    if (it == _positions.end()) return false;
    const std::size_t removed = it->second;
    _positions.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
    for (auto& [_, position] : _positions) {
      if (position > removed) --position;
    }
    return true;
  }

  void Clear() {
    _entries.clear();
    _positions.clear();
  }

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  const_iterator begin() const { return _entries.cbegin(); }
  const_iterator end() const { return _entries.cend(); }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<K, std::size_t, Hash> _positions;
};

}  // namespace vantaro
