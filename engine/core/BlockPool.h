#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace eng::detail {

// Fixed-size blocks carved from large slabs, for objects that a frame walks in numbers (the
// transforms): objects made one after another sit side by side instead of among everything
// else the heap handed out between them, so walking many of them streams through memory. A
// freed block goes back to its size's free list; slabs live as long as the process.
// Under AddressSanitizer the blocks come from the heap one by one, so that a use after free
// is still caught.
class BlockPool {
public:
    static void* Allocate(size_t size);
    static void Free(void* block, size_t size) noexcept;
};

}  // namespace eng::detail
