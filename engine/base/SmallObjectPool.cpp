#include "engine/base/SmallObjectPool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CREASE_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CREASE_POOL_BYPASSED 1
#endif
#endif

namespace engine {

#ifdef CREASE_POOL_BYPASSED

void* poolAllocate(std::size_t size) { return ::operator new(size); }
void poolFree(void* block, std::size_t) noexcept { ::operator delete(block); }

#else

namespace {

constexpr std::size_t kGrain = 16;  // sizes round up to this, which keeps every block aligned
constexpr std::size_t kLargest = 256;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* cursor = nullptr;  // the unused tail of the newest slab
    char* end = nullptr;
};

// Constant-initialised, so objects made during static initialisation find it ready.
constinit std::array<SizeClass, kLargest / kGrain + 1> classes{};

std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* poolAllocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = classOf(size);
    SizeClass& sizeClass = classes[c];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    const std::size_t bytes = c * kGrain;
    if (std::size_t(sizeClass.end - sizeClass.cursor) < bytes) {
        // The rest of the old slab (less than one block) is left unused.
        sizeClass.cursor = static_cast<char*>(::operator new(kSlabBytes));
        sizeClass.end = sizeClass.cursor + kSlabBytes;
    }
    void* block = sizeClass.cursor;
    sizeClass.cursor += bytes;
    return block;
}

void poolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = classes[classOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.free;
    sizeClass.free = freed;
}

#endif

}  // namespace engine
