// SmallObjectPool: where every engine object (nodes, actions, textures, listeners) lives.
// Objects of one size sit side by side in large slabs, in the order they were made, so a frame
// that walks a scene's sprites or their actions reads each kind as one stream instead of
// hopping through a heap where they lie interleaved with strings and vectors. Freed blocks go
// back to their size's list and are used again; the slabs are kept until the program ends.
// Larger objects go to the ordinary heap. Main thread only, like the rest of the scene.
// Under AddressSanitizer every object comes from the ordinary heap, so reads of freed nodes and
// actions are still caught.
// Depends on: nothing.
#pragma once

#include <cstddef>

namespace engine {

void* poolAllocate(std::size_t size);
// size is the one the block was allocated with.
void poolFree(void* block, std::size_t size) noexcept;

}  // namespace engine
