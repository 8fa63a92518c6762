// Our reader and writer against an independent one, Python's plistlib (tools/plist_peer.py):
// what we write it reads back equal, and what it writes we read back equal. Values cross over
// as typed JSON so an integer that came back as a real, or a lost key, shows.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/plist/PlistIO.h"
#include "tests/plist/Samples.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using nlohmann::json;

namespace {

// SetUp probes the same path that peer() runs, so a missing interpreter skips the tests instead of
// failing them.
const char* kPython = "/usr/bin/python3";

// Wraps each value in an object with a single key that names its type, so the integer 3 becomes
// {"i": 3}, and does the same for the items of containers at any depth. A None value becomes null.
json toTyped(const PlistValue& value) {
    switch (value.type()) {
        case PlistValue::Type::String: return {{"s", value.asString()}};
        case PlistValue::Type::Integer: return {{"i", value.asInt64()}};
        case PlistValue::Type::Real: {
            // Hexadecimal notation carries every bit of a finite double and can also spell
            // infinity and nan, which JSON numbers cannot.
            char hex[64];
            std::snprintf(hex, sizeof hex, "%a", value.asDouble());
            return {{"r", hex}};
        }
        case PlistValue::Type::Boolean: return {{"b", value.asBool()}};
        case PlistValue::Type::Dict: {
            json items = json::object();
            for (const auto& [key, item] : *value.dict()) items[key] = toTyped(item);
            return {{"d", items}};
        }
        case PlistValue::Type::Array: {
            json items = json::array();
            for (const PlistValue& item : *value.array()) items.push_back(toTyped(item));
            return {{"a", items}};
        }
        case PlistValue::Type::None: break;
    }
    return nullptr;
}

// Reverses toTyped. It expects an object with one key and looks at that first entry alone; a tag
// other than s, i, r, b or d is read as an array.
PlistValue fromTyped(const json& typed) {
    const std::string& tag = typed.begin().key();
    const json& value = typed.begin().value();
    if (tag == "s") return PlistValue(value.get<std::string>());
    if (tag == "i") return PlistValue(value.get<std::int64_t>());
    // strtod reads the hexadecimal form back to the identical double.
    if (tag == "r") return PlistValue(std::strtod(value.get<std::string>().c_str(), nullptr));
    if (tag == "b") return PlistValue(value.get<bool>());
    if (tag == "d") {
        PlistDict dict;
        for (const auto& [key, item] : value.items()) dict.emplace(key, fromTyped(item));
        return PlistValue(std::move(dict));
    }
    PlistArray array;
    for (const json& item : value) array.push_back(fromTyped(item));
    return PlistValue(std::move(array));
}

std::string peer(const std::string& args) {
    // The shell splits args at spaces, so the paths passed in must hold none.
    std::string command = std::string(kPython) + " " CREASE_SOURCE_DIR "/tools/plist_peer.py " + args;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    // Output is read to its end before pclose, which waits for the process and gives its exit
    // status.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    int status = ::pclose(pipe);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a string.
    EXPECT_EQ(status, 0) << command;
    return out;
}

class PlistPeer : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access(kPython, X_OK) != 0) GTEST_SKIP() << kPython << " is not installed; plistlib checks skipped";
    }
    crease_test::TempFolder folder;
};

TEST_F(PlistPeer, PlistlibReadsWhatWeWrite) {
    PlistValue doc = crease_test::sampleDocument();
    ASSERT_TRUE(writePlistFile(folder.file("ours.plist"), doc));
    std::string typed = peer("to-json " + folder.file("ours.plist"));
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(fromTyped(json::parse(typed)), doc);
}

TEST_F(PlistPeer, WeReadWhatPlistlibWrites) {
    PlistValue doc = crease_test::sampleDocument();
    folder.write("doc.json", toTyped(doc).dump());
    // The result is the file, so the returned text is ignored; peer() itself still checks the exit
    // status.
    peer("from-json " + folder.file("doc.json") + " " + folder.file("theirs.plist"));
    PlistReadResult read = readPlistFile(folder.file("theirs.plist"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.root, doc);
}

}  // namespace
