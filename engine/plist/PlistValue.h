// The value of a property-list document: string, integer, real, boolean, dictionary or array.
// Copies behave as deep copies: changing one never changes another. Dictionaries and arrays
// share their contents between copies until one is written (CopyOnWrite), so copying a whole
// document and changing one entry costs that entry's path, not the document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/plist/CopyOnWrite.h"

namespace engine {

class PlistValue;

// Keys ordered bytewise, as the documents are written. The interface of std::map (looking a
// key up takes no copy of it); the non-const members are writes (the first one unshares the
// contents).
class PlistDict {
public:
    using Map = std::map<std::string, PlistValue, std::less<>>;
    using key_type = Map::key_type;
    using mapped_type = Map::mapped_type;
    using value_type = Map::value_type;
    using size_type = Map::size_type;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    PlistDict() = default;
    PlistDict(std::initializer_list<value_type> items);
    template <class It>
    PlistDict(It first, It last) : contents_(Map(first, last)) {}

    const_iterator begin() const { return contents_.read().begin(); }
    const_iterator end() const { return contents_.read().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    iterator begin() { return contents_.write().begin(); }
    iterator end() { return contents_.write().end(); }

    size_type size() const { return contents_.read().size(); }
    bool empty() const { return contents_.read().empty(); }
    const_iterator find(std::string_view key) const { return contents_.read().find(key); }
    iterator find(std::string_view key) { return contents_.write().find(key); }
    size_type count(std::string_view key) const { return contents_.read().count(key); }
    bool contains(std::string_view key) const { return contents_.read().count(key) != 0; }
    const PlistValue& at(const std::string& key) const { return contents_.read().at(key); }
    PlistValue& at(const std::string& key) { return contents_.write().at(key); }

    PlistValue& operator[](const std::string& key) { return contents_.write()[key]; }
    PlistValue& operator[](std::string&& key) { return contents_.write()[std::move(key)]; }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return contents_.write().emplace(std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const std::string& key, Args&&... args) {
        return contents_.write().try_emplace(key, std::forward<Args>(args)...);
    }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const std::string& key, V&& value) {
        return contents_.write().insert_or_assign(key, std::forward<V>(value));
    }
    std::pair<iterator, bool> insert(const value_type& item);
    size_type erase(const std::string& key) { return contents_.write().erase(key); }
    iterator erase(iterator at) { return contents_.write().erase(at); }
    iterator erase(const_iterator at) { return contents_.write().erase(at); }
    void clear() { contents_ = {}; }
    void swap(PlistDict& o) noexcept { contents_.swap(o.contents_); }

    bool operator==(const PlistDict& o) const;
    bool operator!=(const PlistDict& o) const { return !(*this == o); }

private:
    CopyOnWrite<Map> contents_;
};

// The interface of std::vector; the non-const members are writes. The members that reach
// into the vector are defined after PlistValue: a vector's members may not be used before its
// element type is complete (clang with libstdc++ 12 refuses it).
class PlistArray {
public:
    using Vector = std::vector<PlistValue>;
    using value_type = Vector::value_type;
    using size_type = Vector::size_type;
    using iterator = Vector::iterator;
    using const_iterator = Vector::const_iterator;

    PlistArray() = default;
    PlistArray(std::initializer_list<PlistValue> items);
    PlistArray(size_type count, const PlistValue& value);
    template <class It>
    PlistArray(It first, It last) : contents_(Vector(first, last)) {}

    const_iterator begin() const;
    const_iterator end() const;
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    iterator begin();
    iterator end();

    size_type size() const;
    bool empty() const;
    const PlistValue& operator[](size_type i) const;
    PlistValue& operator[](size_type i);
    const PlistValue& at(size_type i) const;
    PlistValue& at(size_type i);
    const PlistValue& front() const;
    const PlistValue& back() const;
    PlistValue& front();
    PlistValue& back();

    void push_back(const PlistValue& v);
    void push_back(PlistValue&& v);
    template <class... Args>
    PlistValue& emplace_back(Args&&... args);
    iterator insert(const_iterator at, const PlistValue& v);
    iterator erase(const_iterator at);
    iterator erase(const_iterator first, const_iterator last);
    void pop_back();
    void reserve(size_type n);
    void resize(size_type n);
    void clear() { contents_ = {}; }
    void swap(PlistArray& o) noexcept { contents_.swap(o.contents_); }

    bool operator==(const PlistArray& o) const;
    bool operator!=(const PlistArray& o) const { return !(*this == o); }

private:
    CopyOnWrite<Vector> contents_;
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
    PlistValue(PlistDict d) : type_(Type::Dict), dict_(std::move(d)) {}
    PlistValue(PlistArray a) : type_(Type::Array), array_(std::move(a)) {}
    PlistValue(const PlistValue&) = default;
    PlistValue(PlistValue&&) noexcept = default;
    // A value may be handed one of its own parts (value = value.dict()->at(key), a walk down a
    // document): the part is taken whole before anything the value holds is let go.
    PlistValue& operator=(const PlistValue& o) {
        if (this != &o) *this = PlistValue(o);
        return *this;
    }
    PlistValue& operator=(PlistValue&& o) noexcept {
        if (this != &o) {
            PlistValue taken(std::move(o));
            type_ = taken.type_;
            string_ = std::move(taken.string_);
            integer_ = taken.integer_;
            real_ = taken.real_;
            boolean_ = taken.boolean_;
            dict_ = std::move(taken.dict_);
            array_ = std::move(taken.array_);
        }
        return *this;
    }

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
    PlistDict asDict() const { return type_ == Type::Dict ? dict_ : PlistDict{}; }
    PlistArray asArray() const { return type_ == Type::Array ? array_ : PlistArray{}; }

    // Access without copying; null when the value is not of that type.
    const PlistDict* dict() const { return type_ == Type::Dict ? &dict_ : nullptr; }
    const PlistArray* array() const { return type_ == Type::Array ? &array_ : nullptr; }
    PlistDict* dict() { return type_ == Type::Dict ? &dict_ : nullptr; }
    PlistArray* array() { return type_ == Type::Array ? &array_ : nullptr; }

    bool operator==(const PlistValue& o) const;
    bool operator!=(const PlistValue& o) const { return !(*this == o); }

private:
    Type type_ = Type::None;
    std::string string_;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    bool boolean_ = false;
    PlistDict dict_;
    PlistArray array_;
};

inline PlistDict::PlistDict(std::initializer_list<value_type> items) : contents_(Map(items)) {}
inline PlistArray::PlistArray(std::initializer_list<PlistValue> items) : contents_(Vector(items)) {}
inline PlistArray::PlistArray(size_type count, const PlistValue& value) : contents_(Vector(count, value)) {}

inline PlistArray::const_iterator PlistArray::begin() const { return contents_.read().begin(); }
inline PlistArray::const_iterator PlistArray::end() const { return contents_.read().end(); }
inline PlistArray::iterator PlistArray::begin() { return contents_.write().begin(); }
inline PlistArray::iterator PlistArray::end() { return contents_.write().end(); }
inline PlistArray::size_type PlistArray::size() const { return contents_.read().size(); }
inline bool PlistArray::empty() const { return contents_.read().empty(); }
inline const PlistValue& PlistArray::operator[](size_type i) const { return contents_.read()[i]; }
inline PlistValue& PlistArray::operator[](size_type i) { return contents_.write()[i]; }
inline const PlistValue& PlistArray::at(size_type i) const { return contents_.read().at(i); }
inline PlistValue& PlistArray::at(size_type i) { return contents_.write().at(i); }
inline const PlistValue& PlistArray::front() const { return contents_.read().front(); }
inline const PlistValue& PlistArray::back() const { return contents_.read().back(); }
inline PlistValue& PlistArray::front() { return contents_.write().front(); }
inline PlistValue& PlistArray::back() { return contents_.write().back(); }
inline void PlistArray::push_back(const PlistValue& v) { contents_.write().push_back(v); }
inline void PlistArray::push_back(PlistValue&& v) { contents_.write().push_back(std::move(v)); }
template <class... Args>
PlistValue& PlistArray::emplace_back(Args&&... args) {
    return contents_.write().emplace_back(std::forward<Args>(args)...);
}
inline PlistArray::iterator PlistArray::insert(const_iterator at, const PlistValue& v) {
    return contents_.write().insert(at, v);
}
inline PlistArray::iterator PlistArray::erase(const_iterator at) { return contents_.write().erase(at); }
inline PlistArray::iterator PlistArray::erase(const_iterator first, const_iterator last) {
    return contents_.write().erase(first, last);
}
inline void PlistArray::pop_back() { contents_.write().pop_back(); }
inline void PlistArray::reserve(size_type n) { contents_.write().reserve(n); }
inline void PlistArray::resize(size_type n) { contents_.write().resize(n); }

inline std::pair<PlistDict::iterator, bool> PlistDict::insert(const value_type& item) {
    return contents_.write().insert(item);
}

inline bool PlistDict::operator==(const PlistDict& o) const {
    return contents_.sameAs(o.contents_) || contents_.read() == o.contents_.read();
}
inline bool PlistArray::operator==(const PlistArray& o) const {
    return contents_.sameAs(o.contents_) || contents_.read() == o.contents_.read();
}

}  // namespace engine
