/*
 * Checks that copies of a plist dictionary stay separate values whichever way one of them is
 * written. A table of routes each prepares a write against one dictionary, further copies are then
 * taken, and only after that does the write run. Serialized text then shows which copies changed.
 * The other tests assign a value one of its own parts and compare copies by their contents.
 */
#include "engine/plist/PlistValue.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/plist/PlistIO.h"
#include "tests/plist/Samples.h"

using namespace engine;

namespace {

// A way of writing to a document. prepare runs before the document is copied and may keep
// something it was handed (a reference, an iterator); the write it returns runs after.
struct WriteRoute {
    const char* name;
    std::function<std::function<void()>(PlistDict&)> prepare;
};

// Neither helper checks for null, so both need a document like the sample, where nested is a
// dictionary and inner an array.
PlistDict& nestedOf(PlistDict& d) { return *d["nested"].dict(); }
PlistArray& innerOf(PlistDict& d) { return *nestedOf(d)["inner"].array(); }

const WriteRoute kRoutes[] = {
    {"a top-level key", [](PlistDict& d) { return [&d] { d["yes"] = PlistValue(false); }; }},
    {"a new key", [](PlistDict& d) { return [&d] { d.emplace("new", PlistValue(1)); }; }},
    {"an erased key", [](PlistDict& d) { return [&d] { d.erase("apple"); }; }},
    {"clearing", [](PlistDict& d) { return [&d] { d.clear(); }; }},
    {"a nested dictionary", [](PlistDict& d) { return [&d] { (*innerOf(d)[0].dict())["deep"] = PlistValue(false); }; }},
    {"a nested array", [](PlistDict& d) { return [&d] { innerOf(d).push_back(PlistValue(7)); }; }},
    {"a reference kept from before the copy",
     [](PlistDict& d) {
         // The reference points straight at the stored value, so the later write does not pass
         // through the dictionary. A copy still sharing those contents would change with it.
         PlistValue& kept = d["Zebra"];
         return [&kept] { kept = PlistValue(99); };
     }},
    {"an iterator kept from before the copy",
     [](PlistDict& d) {
         auto kept = d.find("apple");
         return [kept] { kept->second = PlistValue("changed"); };
     }},
    {"a deeply nested reference kept from before the copy",
     [](PlistDict& d) {
         PlistValue& kept = (*innerOf(d)[0].dict())["deep"];
         return [&kept] { kept = PlistValue(0); };
     }},
};

TEST(PlistValue, AWriteThroughAnyRouteChangesOnlyTheWrittenCopy) {
    const PlistDict sample = *crease_test::sampleDocument().dict();
    const std::string before = serializePlist(PlistValue(sample));
    for (const WriteRoute& route : kRoutes) {
        SCOPED_TRACE(route.name);
        PlistDict original = sample;
        PlistDict written = original;  // shares the original's contents
        std::function<void()> write = route.prepare(written);
        // Copied after prepare, when a kept reference or iterator already points into written.
        PlistDict takenBefore = written;
        PlistValue heldInAValue(takenBefore);
        write();
        EXPECT_NE(serializePlist(PlistValue(written)), before);
        EXPECT_EQ(serializePlist(PlistValue(original)), before);
        EXPECT_EQ(serializePlist(PlistValue(takenBefore)), before);
        EXPECT_EQ(serializePlist(heldInAValue), before);
        EXPECT_EQ(serializePlist(PlistValue(sample)), before);
    }
}

// A walk down a document hands a value one of its own parts.
TEST(PlistValue, AValueCanBeGivenOneOfItsOwnParts) {
    PlistValue value(PlistDict{{"World Cup", PlistDict{{"Points", PlistArray{1, 2, 3}}}}});
    // The source lives inside the value being overwritten. If the old contents were released
    // first, the source would be gone before it was read.
    value = value.dict()->at("World Cup");
    value = value.dict()->at("Points");
    EXPECT_EQ(value, PlistValue(PlistArray{1, 2, 3}));
    PlistValue list(PlistArray{PlistValue("a"), PlistValue(PlistDict{{"k", PlistValue("v")}})});
    list = (*list.array())[1];
    EXPECT_EQ(list, PlistValue(PlistDict{{"k", PlistValue("v")}}));
    PlistValue moved = crease_test::sampleDocument();
    // The same hazard by move; the key "empty" is found only if the nested dictionary arrived
    // whole.
    moved = std::move((*moved.dict())["nested"]);
    EXPECT_TRUE(moved.dict()->contains("empty"));
}

TEST(PlistValue, CopiesCompareByContents) {
    PlistValue a = crease_test::sampleDocument();
    PlistValue b = a;
    EXPECT_EQ(a, b);
    (*b.dict())["apple"] = PlistValue(2);  // written, yet holding the same contents
    EXPECT_EQ(a, b);
    (*b.dict())["apple"] = PlistValue(3);
    EXPECT_NE(a, b);
}

}  // namespace
