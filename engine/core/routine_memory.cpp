#include "engine/core/routine_memory.h"

#include <new>

namespace engine::routine_memory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB are kept; larger ones are not

struct FreeBlock {
  FreeBlock* next;
};

// Free blocks by size class, each list threaded through the blocks themselves. Plain data, so
// it is there for the whole life of its thread (blocks still kept when a thread ends stay with
// it).
struct Shelves {
  FreeBlock* free[kClasses];
};

thread_local constinit Shelves t_shelves{};

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

}  // namespace

void* Take(std::size_t bytes) {
  const std::size_t size = ClassOf(bytes);
  if (!kKeepBlocks || size == 0 || size >= kClasses) return ::operator new(bytes);
  if (FreeBlock* block = t_shelves.free[size]) {
    t_shelves.free[size] = block->next;
    return block;
  }
  return ::operator new(size* kGrain);
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  const std::size_t size = ClassOf(bytes);
  if (!kKeepBlocks || size == 0 || size >= kClasses) {
    ::operator delete(block);
    return;
  }
  auto* free = static_cast<FreeBlock*>(block);
  free->next = t_shelves.free[size];
  t_shelves.free[size] = free;
}

}  // namespace engine::routine_memory
