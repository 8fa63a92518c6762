// libFuzzer target for the property-list reader. Besides not crashing, every input either
// fails with a one-line message and no value, or reads into a value that the writer writes,
// the reader reads back equal, and the writer then writes byte for byte the same again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/plist/PlistIO.h"

using namespace engine;

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "plist_fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view xml(reinterpret_cast<const char*>(data), size);
    PlistReadResult read = parsePlist(xml);
    if (!read.ok) {
        if (!read.root.isNone()) fault("a failed read returned a value", read.error);
        if (read.error.empty() || read.error.find('\n') != std::string::npos) fault("bad error message", read.error);
        return 0;
    }
    if (!read.error.empty()) fault("a good read carried an error", read.error);

    std::string written = serializePlist(read.root);
    PlistReadResult again = parsePlist(written);
    if (!again.ok) fault("what the writer wrote does not read back", again.error + "\n" + written);
    if (!(again.root == read.root)) fault("the value changed on the way through the writer", written);
    std::string rewritten = serializePlist(again.root);
    if (rewritten != written) fault("the writer is not stable", written + "\n----\n" + rewritten);
    return 0;
}
