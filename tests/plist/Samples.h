// A document holding every kind of value the format carries, with the awkward cases of each:
// markup characters, surrounding and lone whitespace, non-ASCII text, the integer extremes,
// reals that print badly with a fixed precision, and keys whose bytewise order differs from a
// case-blind one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/plist/PlistValue.h"

namespace crease_test {

inline engine::PlistValue sampleDocument() {
    using engine::PlistArray;
    using engine::PlistDict;
    using engine::PlistValue;
    PlistArray strings{PlistValue(""),
                       PlistValue("plain"),
                       PlistValue("  padded  "),
                       PlistValue(" "),
                       PlistValue("a<b>&c\"d'e ]]>"),
                       PlistValue("line\nnext\ttab"),
                       PlistValue("Brisbane \xC3\xBC \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8F\x8F")};
    PlistArray integers{PlistValue(0), PlistValue(-1), PlistValue(42),
                        PlistValue(std::numeric_limits<std::int64_t>::max()),
                        PlistValue(std::numeric_limits<std::int64_t>::min())};
    PlistArray reals{PlistValue(0.0),
                     PlistValue(-2.5),
                     PlistValue(0.1),
                     PlistValue(1.0 / 3.0),
                     PlistValue(3.0),
                     PlistValue(1e300),
                     PlistValue(5e-324),
                     PlistValue(123456789.125),
                     PlistValue(std::numeric_limits<double>::infinity()),
                     PlistValue(-std::numeric_limits<double>::infinity()),
                     PlistValue(std::nan(""))};
    PlistDict nested{
        {"inner", PlistValue(PlistArray{PlistValue(PlistDict{{"deep", PlistValue(true)}}), PlistValue(PlistArray{})})},
        {"empty", PlistValue(PlistDict{})}};
    PlistDict root{{"strings", PlistValue(strings)}, {"integers", PlistValue(integers)}, {"reals", PlistValue(reals)},
                   {"yes", PlistValue(true)},        {"no", PlistValue(false)},          {"nested", PlistValue(nested)},
                   {"", PlistValue("empty key")},    {"Zebra", PlistValue(1)},           {"apple", PlistValue(2)},
                   {"\xC3\xA4pfel", PlistValue(3)},  {"key <&>", PlistValue(4)}};
    return PlistValue(root);
}

}  // namespace crease_test
