// SmallObjectPool: where every engine object (nodes, actions, textures, listeners) lives.
// Objects of one size sit side by side in large slabs, in the order they were made, so a frame
// that walks a scene's sprites or their actions reads each kind as one stream instead of
// hopping through a heap where they lie interleaved with strings and vectors. Freed blocks go
// back to their size's list and are used again; the slabs are kept until the program ends.
// Larger objects go to the ordinary heap. Main thread only, like the rest of the scene.
// Under AddressSanitizer the pool stays as it is, but every block not handed out is poisoned
// and a freed block waits behind many others before it is used again, so a read of a freed
// node or action is reported rather than landing in whatever took its place.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define CREASE_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CREASE_POOL_POISONS 1
#endif
#endif

namespace engine {

void* poolAllocate(std::size_t size);
// size is the one the block was allocated with.
void poolFree(void* block, std::size_t size) noexcept;

}  // namespace engine
