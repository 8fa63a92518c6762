/*
 * Converts a property-list value to plain C++ types and compares two values. Each conversion
 * switches on the type tag and reads the one field it selects; None and containers fall through to
 * zero, false or empty text. asInt() only narrows what asInt64() gives, so both read text and
 * reals alike. Equality compares tags first, so the integer 1 and the real 1.0 differ although
 * they convert alike.
 */
#include "engine/plist/PlistValue.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

std::int64_t PlistValue::asInt64() const {
    switch (type_) {
        case Type::Integer: return integer_;
        case Type::Real: {
            // Casting NaN, an infinity or an out-of-range double to an integer is undefined, so
            // these are caught first. The bound lies just under 2^63 (about 9.223e18), so 9.21e18
            // already reads as the maximum, while infinity reads as 0.
            if (!std::isfinite(real_)) return 0;
            if (real_ >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
            if (real_ <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(real_);
        }
        case Type::Boolean: return boolean_ ? 1 : 0;
        case Type::String: {
            // strtoll never clears errno, so an older error would turn a good number into 0.
            errno = 0;
            long long v = std::strtoll(string_.c_str(), nullptr, 10);
            // Leading digits are enough: "12abc" gives 12 and "3.7" gives 3. A number too big for
            // 64 bits gives 0, not the nearest limit.
            return errno == 0 ? v : 0;
        }
        default: return 0;
    }
}

int PlistValue::asInt() const {
    std::int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double PlistValue::asDouble() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Real: return real_;
        case Type::Boolean: return boolean_ ? 1.0 : 0.0;
        case Type::String: return std::strtod(string_.c_str(), nullptr);
        default: return 0.0;
    }
}

bool PlistValue::asBool() const {
    switch (type_) {
        case Type::Boolean: return boolean_;
        case Type::Integer: return integer_ != 0;
        case Type::Real: return real_ != 0.0;
        case Type::String: return string_ == "true" || string_ == "YES" || string_ == "1";
        default: return false;
    }
}

std::string PlistValue::asString() const {
    switch (type_) {
        case Type::String: return string_;
        case Type::Integer: return std::to_string(integer_);
        case Type::Real: {
            // Shortest form that reads back as the same number ("0.1", not "0.100000").
            char buffer[64];
            auto written = std::to_chars(buffer, buffer + sizeof buffer, real_);
            // to_chars writes no terminating zero, so the end pointer sets the length.
            return std::string(buffer, written.ptr);
        }
        case Type::Boolean: return boolean_ ? "true" : "false";
        default: return {};
    }
}

bool PlistValue::operator==(const PlistValue& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::None: return true;
        case Type::String: return string_ == o.string_;
        case Type::Integer: return integer_ == o.integer_;
        // NaN counts as equal to NaN here, so a document holding one still equals its copy.
        case Type::Real: return real_ == o.real_ || (std::isnan(real_) && std::isnan(o.real_));
        case Type::Boolean: return boolean_ == o.boolean_;
        case Type::Dict: return dict_ == o.dict_;
        case Type::Array: return array_ == o.array_;
    }
    return false;
}

}  // namespace engine
