// What the browser toolchain's C++ library (an older libc++) lacks of C++20, supplied to every
// file of the browser build, which forces this header in. std::bit_cast comes from the
// compiler's builtin. to_chars/from_chars exist for integers only; the engine reads and writes
// floating-point numbers through them (saved documents, preferences, options), so the
// floating-point overloads are here with the standard's results: to_chars gives the shortest form that reads back as
// the same number (fixed or scientific, whichever is shorter, fixed on a tie), from_chars reads what strtod reads minus
// what the standard refuses (leading spaces, '+', a hexadecimal prefix).
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace crease_web_charconv {

template <class T>
T readBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <class T>
std::to_chars_result shortest(char* first, char* last, T value) {
    std::string out;
    if (std::signbit(value)) out += '-';
    const T magnitude = std::fabs(value);
    if (std::isnan(value)) {
        out = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        out += "inf";
    } else if (magnitude == 0) {
        out += '0';
    } else {
        // The fewest significant digits that read back exactly, correctly rounded.
        constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
        char scientific[64];
        for (int digits = 1; digits <= kMaxDigits; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(magnitude));
            if (readBack<T>(scientific) == magnitude) break;
        }
        std::string mantissa;
        const char* e = std::strchr(scientific, 'e');
        for (const char* c = scientific; c != e; ++c)
            if (*c != '.') mantissa += *c;
        while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
        const int exponent = std::atoi(e + 1);
        const int n = int(mantissa.size());

        std::string sci = mantissa.substr(0, 1);
        if (n > 1) sci += "." + mantissa.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        sci += tail;

        std::string fixed;
        if (exponent >= 0) {
            if (n <= exponent + 1) {
                // A whole number: its exact digits are as short as padding with zeros and
                // closer to the value.
                char whole[400];
                std::snprintf(whole, sizeof whole, "%.0f", double(magnitude));
                fixed = whole;
            } else
                fixed =
                    mantissa.substr(0, std::size_t(exponent + 1)) + "." + mantissa.substr(std::size_t(exponent + 1));
        } else {
            fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + mantissa;
        }
        out += fixed.size() <= sci.size() ? fixed : sci;
    }
    if (out.size() > std::size_t(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc()};
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    std::string text(first, last);
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
        return {first, std::errc::invalid_argument};
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    // "0x1p3" reads as the number 0 followed by other text.
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    if (text.size() > sign &&
        (text[sign] == '+' || text[sign] == '-' || std::isspace(static_cast<unsigned char>(text[sign]))))
        return {first, std::errc::invalid_argument};
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    T parsed;
    if constexpr (sizeof(T) == sizeof(float))
        parsed = std::strtof(start, &end);
    else
        parsed = std::strtod(start, &end);
    if (end == start) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - start);
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace crease_web_charconv

#if defined(__EMSCRIPTEN__)
namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return crease_web_charconv::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return crease_web_charconv::shortest(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return crease_web_charconv::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return crease_web_charconv::parse(first, last, value);
}

}  // namespace std
#endif
