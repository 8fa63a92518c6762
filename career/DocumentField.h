// One value of a saved document or of the preference store: its key, its kind and the range a
// sound career keeps it in. The career's readers read a value through its field and the career
// check checks the same field, so the shape of what is saved is written once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/plist/PlistValue.h"

// A whole number or, when `real`, any number, from `least` to `most`.
struct NumberField {
    const char* key;
    double least;
    double most;
    bool real = false;
};
struct TextField {
    const char* key;
};
struct FlagField {
    const char* key;
};
// A list holding from `least` to `most` entries, and a dictionary of named values.
struct ListField {
    const char* key;
    std::size_t least;
    std::size_t most = SIZE_MAX;
};
struct DictField {
    const char* key;
};

// What a value reads as; an absent key reads as 0, "" or false, as the documents always have.
inline int readInt(const engine::PlistDict& in, const NumberField& field) {
    auto it = in.find(field.key);
    return it == in.end() ? 0 : it->second.asInt();
}
inline double readNumber(const engine::PlistDict& in, const NumberField& field) {
    auto it = in.find(field.key);
    return it == in.end() ? 0.0 : it->second.asDouble();
}
inline std::string readText(const engine::PlistDict& in, const TextField& field) {
    auto it = in.find(field.key);
    return it == in.end() ? std::string() : it->second.asString();
}
inline bool readFlag(const engine::PlistDict& in, const FlagField& field) {
    auto it = in.find(field.key);
    return it != in.end() && it->second.asBool();
}
inline engine::PlistArray readList(const engine::PlistDict& in, const ListField& field) {
    auto it = in.find(field.key);
    return it == in.end() ? engine::PlistArray() : it->second.asArray();
}
inline engine::PlistDict readDict(const engine::PlistDict& in, const DictField& field) {
    auto it = in.find(field.key);
    return it == in.end() ? engine::PlistDict() : it->second.asDict();
}
