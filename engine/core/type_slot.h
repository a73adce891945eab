#pragma once
// A small number for each class asked about (by Runtime::OfExactType, Runtime::GetService), the
// same in every runtime, so a runtime finds the class's record or service by index instead of
// by hashing its name.
namespace engine::runtime_detail {

int NextTypeSlot();

template <class T>
int TypeSlot() {
  static const int slot = NextTypeSlot();
  return slot;
}

}  // namespace engine::runtime_detail
