#pragma once
// A typed handle to a loaded asset: its name and shared data. Handles stay valid after the
// database forgets the asset (a new root, Clear); an empty handle reads as false.
#include <memory>
#include <string>

namespace engine {

template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::string name, std::shared_ptr<T> data)
      : _name(std::move(name)), _data(std::move(data)) {}

  const std::string& Name() const { return _name; }
  T* Get() const { return _data.get(); }
  T* operator->() const { return _data.get(); }
  T& operator*() const { return *_data; }
  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Asset& other) const { return _data == other._data; }

 private:
  std::string _name;
  std::shared_ptr<T> _data;
};

}  // namespace engine
