// The browser build supplies floating-point to_chars/from_chars itself; documents and
// preferences written in a browser must read and write numbers exactly as the desktop does.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "web/compat/LibraryGaps.h"

namespace {

// Gives the expected text: to_chars without a format picks the shortest form that reads back to
// the same value. 64 bytes are ample, since the longest double takes 24 characters.
template <class T>
std::string standard(T value) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

template <class T>
std::string browser(T value) {
    char buffer[64];
    auto r = crease_web_charconv::shortest(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

TEST(LibraryGaps, ShortestFormMatchesTheStandardLibrary) {
    // Many values sit where the choice of form is delicate. The shorter of plain and exponent form
    // wins and a tie goes to plain: 0.001 stays as it is at five characters, while 0.0001 becomes
    // 1e-04. Signed zero, the infinities and the ends of the double range are included.
    const double table[] = {0.1,
                            0.3,
                            2.5,
                            -2.5,
                            100,
                            1234.5,
                            0.0001,
                            0.001,
                            1.5e-7,
                            1e20,
                            1e21,
                            1e300,
                            5e-324,
                            0.30000000000000004,
                            123456789012345678.0,
                            0.0,
                            -0.0,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min()};
    for (double d : table) {
        EXPECT_EQ(browser(d), standard(d)) << d;
        // Float needs its own pass, because fewer digits identify a value: 0.30000000000000004
        // narrowed to float prints as 0.3.
        EXPECT_EQ(browser(float(d)), standard(float(d))) << d;
    }
    // Random bit patterns cover every exponent; hundredths cover the numbers the game keeps.
    std::mt19937_64 random(7);
    // The fixed seed gives the same numbers on every run. memcpy turns the bits into a double and
    // their low half into a float; patterns that are nan are skipped.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double d;
        float f;
        std::memcpy(&d, &bits, sizeof d);
        const auto low = std::uint32_t(bits);
        std::memcpy(&f, &low, sizeof f);
        if (!std::isnan(d)) {
            ASSERT_EQ(browser(d), standard(d)) << d;
        }
        if (!std::isnan(f)) {
            ASSERT_EQ(browser(f), standard(f)) << f;
        }
        // Gives 0 to 9999.99 in steps of 0.01, so a remainder of 1450 becomes 14.5.
        const double hundredths = double(bits % 1000000) / 100.0;
        ASSERT_EQ(browser(hundredths), standard(hundredths));
    }
}

TEST(LibraryGaps, TooSmallABufferIsRefused) {
    char buffer[3];
    // 0.125 needs five characters and the buffer has three.
    auto r = crease_web_charconv::shortest(buffer, buffer + sizeof buffer, 0.125);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(LibraryGaps, ReadingMatchesTheStandardLibrary) {
    const char* const table[] = {"0.1",
                                 "-2.5",
                                 "1e5",
                                 "1E-3",
                                 "12abc",
                                 "inf",
                                 "-inf",
                                 "nan",
                                 "0x1p3",
                                 "-0x10",
                                 ".5",
                                 "5.",
                                 "1e",
                                 "1e+",
                                 "",
                                 "-",
                                 "+1",
                                 " 1",
                                 "- 1",
                                 "abc",
                                 "1e400",
                                 "1e-400",
                                 "0.000000000000000000001"};
    // Both the error code and the place where reading stopped must agree. 12abc gives 12 and stops
    // at offset 2, 1e gives 1 and stops at offset 1, and 0x1p3 gives 0 and stops before the x,
    // while a leading plus or space is refused at offset 0.
    for (const char* text : table) {
        const char* end = text + std::strlen(text);
        double expected = -7.0, got = -7.0;
        auto want = std::from_chars(text, end, expected);
        auto have = crease_web_charconv::parse(text, end, got);
        EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
        EXPECT_EQ(have.ptr - text, want.ptr - text) << '"' << text << '"';
        // Values are compared only after success; nan is left out because it does not equal
        // itself.
        if (want.ec == std::errc() && !std::isnan(expected)) {
            EXPECT_EQ(got, expected) << '"' << text << '"';
        }
        // Parsed anew from the text, since float has its own range and rounding.
        float expectedF = -7.0f, gotF = -7.0f;
        auto wantF = std::from_chars(text, end, expectedF);
        auto haveF = crease_web_charconv::parse(text, end, gotF);
        EXPECT_EQ(haveF.ec, wantF.ec) << '"' << text << '"';
        EXPECT_EQ(haveF.ptr - text, wantF.ptr - text) << '"' << text << '"';
        if (wantF.ec == std::errc() && !std::isnan(expectedF)) {
            EXPECT_EQ(gotF, expectedF) << '"' << text << '"';
        }
    }
}

}  // namespace
