// Under AddressSanitizer the engine's object pool poisons what it frees, so a stale pointer to
// a freed node or action is reported even though its block stays inside the pool's slab.
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Ref.h"

#ifdef CREASE_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

using namespace engine;

namespace {

struct Small : Ref {
    int value = 7;
    char rest[20] = {};  // the block rounds up past the end of the object
};

TEST(SmallObjectPoolTest, FreedBlocksArePoisonedAndNotHandedStraightBack) {
#ifndef CREASE_POOL_POISONS
    GTEST_SKIP() << "only AddressSanitizer builds poison the pool";
#else
    auto* freed = new Small;
    const int* stale = &freed->value;
    const char* slack = reinterpret_cast<const char*>(freed) + sizeof(Small);
    EXPECT_TRUE(__asan_address_is_poisoned(slack)) << "the rounding after an object";
    EXPECT_FALSE(__asan_address_is_poisoned(stale));
    delete freed;
    EXPECT_TRUE(__asan_address_is_poisoned(stale));
    EXPECT_DEATH((void)*static_cast<const volatile int*>(stale), "use-after-poison");

    // Many more objects of its size come and go before the freed block is used again.
    std::set<const void*> handedOut;
    for (int i = 0; i < 1000; ++i) {
        RefPtr<Small> next = makeRef<Small>();
        EXPECT_EQ(next->value, 7);
        handedOut.insert(next.get());
    }
    EXPECT_FALSE(handedOut.count(freed));
    EXPECT_TRUE(__asan_address_is_poisoned(stale));
#endif
}

}  // namespace
