// Text echoed in messages: control bytes and bytes that are not UTF-8 come out as \xNN.
#include "desktop/Printable.h"

#include <gtest/gtest.h>

namespace {

TEST(Printable, EscapesWhatATerminalWouldActOnAndKeepsUtf8) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"tap 640 120", "tap 640 120"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x8f", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8f\x8f"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                    // the one-byte CSI, as UTF-8
        {"\xff\xfe", "\\xff\\xfe"},           // never UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},           // cut short
        {"\xe2\x82x", "\\xe2\\x82x"},
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.out;
}

}  // namespace
