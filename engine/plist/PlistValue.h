// The value of a property-list document: string, integer, real, boolean, dictionary or array.
// Values copy deeply, so a copied document never shares nested dictionaries with its source.
// Depends on: nothing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlistValue;

// Keys ordered bytewise, as the documents are written.
class PlistDict : public std::map<std::string, PlistValue> {
public:
    using std::map<std::string, PlistValue>::map;
};

class PlistArray : public std::vector<PlistValue> {
public:
    using std::vector<PlistValue>::vector;
};

class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Boolean, Dict, Array };

    PlistValue() = default;
    PlistValue(const char* s) : type_(Type::String), string_(s) {}
    PlistValue(std::string s) : type_(Type::String), string_(std::move(s)) {}
    PlistValue(int i) : type_(Type::Integer), integer_(i) {}
    PlistValue(std::int64_t i) : type_(Type::Integer), integer_(i) {}
    PlistValue(double r) : type_(Type::Real), real_(r) {}
    PlistValue(float r) : type_(Type::Real), real_(r) {}
    PlistValue(bool b) : type_(Type::Boolean), boolean_(b) {}
    PlistValue(PlistDict d);
    PlistValue(PlistArray a);

    PlistValue(const PlistValue& o);
    PlistValue(PlistValue&& o) noexcept = default;
    PlistValue& operator=(const PlistValue& o);
    PlistValue& operator=(PlistValue&& o) noexcept = default;
    ~PlistValue();

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }

    // Conversions never fail: numbers convert between integer and real (a real read as an
    // integer truncates toward zero), numeric strings parse, booleans read as 0/1, and anything
    // else reads as 0, 0.0, false or "".
    std::int64_t asInt64() const;
    // Out of int range reads as the nearest int rather than wrapping.
    int asInt() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    bool asBool() const;
    std::string asString() const;

    // A copy of the nested dictionary or array; empty for any other type.
    PlistDict asDict() const;
    PlistArray asArray() const;

    // Borrowed access without copying; null when the value is not of that type.
    const PlistDict* dict() const { return dict_.get(); }
    const PlistArray* array() const { return array_.get(); }
    PlistDict* dict() { return dict_.get(); }
    PlistArray* array() { return array_.get(); }

    bool operator==(const PlistValue& o) const;

private:
    Type type_ = Type::None;
    std::string string_;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    bool boolean_ = false;
    std::unique_ptr<PlistDict> dict_;
    std::unique_ptr<PlistArray> array_;
};

}  // namespace engine
