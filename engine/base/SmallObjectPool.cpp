#include "engine/base/SmallObjectPool.h"

#include <array>
#include <new>

#ifdef CREASE_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;  // sizes round up to this, which keeps every block aligned
constexpr std::size_t kLargest = 256;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;  // the next freed block to hand out again
    char* cursor = nullptr;     // the unused tail of the newest slab
    char* end = nullptr;
#ifdef CREASE_POOL_POISONS
    FreeBlock* newest = nullptr;  // the block freed last, at the back of the queue
    std::size_t waiting = 0;
#endif
};

// Each slab begins with a link to the slab made before it, so all of them stay reachable
// from here: a leak checker sees them kept, however their blocks are used.
struct SlabHeader {
    alignas(kGrain) SlabHeader* previous;
};

// Constant-initialised, so objects made during static initialisation find them ready.
constinit std::array<SizeClass, kLargest / kGrain + 1> classes{};
constinit SlabHeader* newestSlab = nullptr;

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

#ifdef CREASE_POOL_POISONS

// Freed blocks queue up first in, first out, and one is used again only when this many of its
// size have been freed after it: a stale pointer then meets poison, not a new object.
constexpr std::size_t kQuarantine = 4096;

void poison(void* block, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(block, bytes); }
void unpoison(void* block, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(block, bytes); }

FreeBlock* takeFreed(SizeClass& sizeClass) {
    if (sizeClass.waiting <= kQuarantine) return nullptr;
    FreeBlock* block = sizeClass.free;
    unpoison(block, sizeof(FreeBlock));
    sizeClass.free = block->next;
    if (!sizeClass.free) sizeClass.newest = nullptr;
    --sizeClass.waiting;
    return block;
}

void keepFreed(SizeClass& sizeClass, FreeBlock* block, std::size_t bytes) {
    block->next = nullptr;
    if (FreeBlock* newest = sizeClass.newest) {
        unpoison(newest, sizeof(FreeBlock));
        newest->next = block;
        poison(newest, sizeof(FreeBlock));
    } else {
        sizeClass.free = block;
    }
    sizeClass.newest = block;
    ++sizeClass.waiting;
    poison(block, bytes);
}

#else

void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}

FreeBlock* takeFreed(SizeClass& sizeClass) {
    FreeBlock* block = sizeClass.free;
    if (block) sizeClass.free = block->next;
    return block;
}

void keepFreed(SizeClass& sizeClass, FreeBlock* block, std::size_t) {
    block->next = sizeClass.free;
    sizeClass.free = block;
}

#endif

}  // namespace

void* poolAllocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = classOf(size);
    const std::size_t bytes = c * kGrain;
    SizeClass& sizeClass = classes[c];
    void* block = takeFreed(sizeClass);
    if (!block) {
        if (std::size_t(sizeClass.end - sizeClass.cursor) < bytes) {
            // The rest of the old slab (less than one block) is left unused.
            auto* slab = static_cast<SlabHeader*>(::operator new(kSlabBytes));
            slab->previous = newestSlab;
            newestSlab = slab;
            sizeClass.cursor = reinterpret_cast<char*>(slab + 1);
            sizeClass.end = reinterpret_cast<char*>(slab) + kSlabBytes;
            poison(sizeClass.cursor, std::size_t(sizeClass.end - sizeClass.cursor));
        }
        block = sizeClass.cursor;
        sizeClass.cursor += bytes;
    }
    // Only the object's own bytes: a write into the rounding at its end is caught too.
    unpoison(block, size);
    return block;
}

void poolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = classOf(size);
    keepFreed(classes[c], static_cast<FreeBlock*>(block), c * kGrain);
}

}  // namespace engine
