#include "engine/core/BlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define GORRAN_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GORRAN_POOL_OFF 1
#endif
#endif

namespace eng::detail {
#ifndef GORRAN_POOL_OFF
namespace {

constexpr size_t kGrain = 16;          // block sizes are rounded up to this
constexpr size_t kLargest = 1024;      // larger objects go to the heap
constexpr size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* cursor = nullptr;  // the unused end of the current slab
    char* end = nullptr;
};

struct Pools {
    SizeClass classes[kLargest / kGrain + 1];
    std::vector<std::unique_ptr<char[]>> slabs;
};

// Never destroyed: an object freed during the process's own teardown still finds its pool.
Pools& ThePools() {
    static Pools* pools = new Pools;
    return *pools;
}

size_t Rounded(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace
#endif

void* BlockPool::Allocate(size_t size) {
#ifdef GORRAN_POOL_OFF
    return ::operator new(size);
#else
    if (size > kLargest) return ::operator new(size);
    const size_t rounded = Rounded(size);
    Pools& pools = ThePools();
    SizeClass& c = pools.classes[rounded / kGrain];
    if (c.free != nullptr) {
        FreeBlock* b = c.free;
        c.free = b->next;
        return b;
    }
    if (c.cursor == nullptr || static_cast<size_t>(c.end - c.cursor) < rounded) {
        pools.slabs.push_back(std::make_unique<char[]>(kSlabBytes));
        c.cursor = pools.slabs.back().get();
        c.end = c.cursor + kSlabBytes;
    }
    void* block = c.cursor;
    c.cursor += rounded;
    return block;
#endif
}

void BlockPool::Free(void* block, size_t size) noexcept {
#ifdef GORRAN_POOL_OFF
    // Unsized: not every compiler declares the sized form without being asked to.
    (void)size;
    ::operator delete(block);
#else
    if (block == nullptr) return;
    if (size > kLargest) return ::operator delete(block);
    SizeClass& c = ThePools().classes[Rounded(size) / kGrain];
    auto* b = static_cast<FreeBlock*>(block);
    b->next = c.free;
    c.free = b;
#endif
}

}  // namespace eng::detail
