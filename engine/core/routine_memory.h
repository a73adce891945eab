#pragma once
// Memory for timed sequences: their coroutine frames and their shared states are kept when a
// sequence ends and handed to the next one of the same size, so starting one in the middle of
// play (a car flashing its lights, a toast) costs no heap allocation once the game has run a
// while. Each thread keeps its own blocks. A sanitizer build takes every block from the heap,
// so a use after the end of a sequence is still caught.
#include <cstddef>

namespace engine::routine_memory {

void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;

// For std::allocate_shared.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::routine_memory
