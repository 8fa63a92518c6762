/*
 * Parses the JSON text and builds a SkeletonData section by section, turning names into indexes as
 * it goes. The order of sections matters: slots look up bones and attachments, skins look up
 * slots, and animations look up bones, so each lookup needs its target section already filled. The
 * small readers at the top throw FormatError with a message saying which item is at fault, and
 * readSkeletonJson turns that into its false result. Everything is built in a local object and
 * handed over only once the last check has passed.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// Kept apart from json::exception so that readSkeletonJson can tell text that parses but breaks
// the format from an error raised by the JSON library itself.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into `object`, so the parsed tree must outlive the use of the result. A
// missing key and a wrong type are both errors here; optional keys are tested with contains()
// before the call.
const json& member(const json& object, const char* key, json::value_t type, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw FormatError(where + ": missing '" + key + "'");
    // number_float stands for any number: the parser stores 2 as an integer and 2.5 as a float, so
    // an exact comparison would reject a duration written as 2.
    bool ok = type == json::value_t::number_float ? it->is_number() : it->type() == type;
    if (!ok) throw FormatError(where + ": '" + key + "' has the wrong type");
    return *it;
}

// Only an absent key gives the fallback. A key that is present but holds null or a string is an
// error, so a mistyped value never turns silently into the default.
float number(const json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw FormatError(where + ": '" + key + "' is not a number");
    float value = it->get<float>();
    // A value such as 1e300 fits the parser's double but becomes infinity as a float, and infinity
    // would slip through later checks such as width <= 0.
    if (!std::isfinite(value)) throw FormatError(where + ": '" + key + "' is not finite");
    return value;
}

// Rejects the empty string as well as a missing or non-string value, so callers can use the result
// as a name without testing it again.
std::string text(const json& object, const char* key, const std::string& where) {
    std::string value = member(object, key, json::value_t::string, where).get<std::string>();
    if (value.empty()) throw FormatError(where + ": '" + key + "' is empty");
    return value;
}

// "RRGGBB" or "RRGGBBAA".
Color colour(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return Color::white();
    std::string hex = text(object, key, where);
    // The digits are checked before std::stoi sees them, because stoi also accepts signs and
    // leading spaces, and throws std::invalid_argument on other text, which readSkeletonJson does
    // not catch.
    bool digits = hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!digits || (hex.size() != 6 && hex.size() != 8)) {
        throw FormatError(where + ": '" + key + "' is not RRGGBB or RRGGBBAA");
    }
    // Reads two hex digits starting at i: "FF8000" gives 255, 128, 0, and the alpha is then 255
    // because there is no fourth pair.
    auto byte = [&](size_t i) { return static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)); };
    return Color(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
}

// A bone is appended only after its own parent has been looked up, so findBone sees earlier bones
// alone. Each parent index is therefore smaller than the bone's own, which rules out cycles and a
// bone that is its own parent, and lets a pose be computed in one forward pass.
void readBones(const json& root, SkeletonData& data) {
    const json& bones = member(root, "bones", json::value_t::array, "skeleton");
    if (bones.empty()) throw FormatError("skeleton: no bones");
    for (const json& b : bones) {
        if (!b.is_object()) throw FormatError("bones: an entry is not an object");
        BoneData bone;
        bone.name = text(b, "name", "bone");
        std::string where = "bone '" + bone.name + "'";
        if (data.findBone(bone.name) >= 0) throw FormatError(where + " is defined twice");
        if (b.contains("parent")) {
            std::string parent = text(b, "parent", where);
            bone.parent = data.findBone(parent);
            if (bone.parent < 0) {
                throw FormatError(where + ": parent '" + parent + "' is not an earlier bone");
            }
        }
        bone.x = number(b, "x", 0, where);
        bone.y = number(b, "y", 0, where);
        bone.rotation = number(b, "rotation", 0, where);
        bone.scaleX = number(b, "scaleX", 1, where);
        bone.scaleY = number(b, "scaleY", 1, where);
        bone.length = number(b, "length", 0, where);
        data.bones.push_back(bone);
    }
}

// The section is a JSON object, which this library iterates in key order, so an attachment's index
// follows its name and not its place in the file. Region names are taken as they are; SkeletonNode
// compares them with the atlas later.
void readAttachments(const json& root, SkeletonData& data) {
    if (!root.contains("attachments")) return;
    const json& attachments = member(root, "attachments", json::value_t::object, "skeleton");
    for (const auto& [name, a] : attachments.items()) {
        std::string where = "attachment '" + name + "'";
        if (!a.is_object()) throw FormatError(where + " is not an object");
        RegionAttachment attachment;
        attachment.name = name;
        attachment.region = text(a, "region", where);
        attachment.x = number(a, "x", 0, where);
        attachment.y = number(a, "y", 0, where);
        attachment.rotation = number(a, "rotation", 0, where);
        attachment.width = number(a, "width", 0, where);
        attachment.height = number(a, "height", 0, where);
        // Both sizes fall back to 0 when absent, so this check also makes them required.
        if (attachment.width <= 0 || attachment.height <= 0) {
            throw FormatError(where + ": width and height must be positive");
        }
        data.attachments.push_back(attachment);
    }
}

// Returns -1 when the name is absent. The caller must treat that as an error, since in SlotData
// the same value means a slot that draws nothing.
int findAttachment(const SkeletonData& data, const std::string& name) {
    for (size_t i = 0; i < data.attachments.size(); ++i) {
        if (data.attachments[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Slots come from an array because their order is the draw order, which a JSON object would lose
// to key order.
void readSlots(const json& root, SkeletonData& data) {
    if (!root.contains("slots")) return;
    for (const json& s : member(root, "slots", json::value_t::array, "skeleton")) {
        if (!s.is_object()) throw FormatError("slots: an entry is not an object");
        SlotData slot;
        slot.name = text(s, "name", "slot");
        std::string where = "slot '" + slot.name + "'";
        if (data.findSlot(slot.name) >= 0) throw FormatError(where + " is defined twice");
        std::string bone = text(s, "bone", where);
        slot.bone = data.findBone(bone);
        if (slot.bone < 0) throw FormatError(where + ": unknown bone '" + bone + "'");
        // An absent attachment and an explicit null both leave the slot at -1. The contains() test
        // must come first, since operator[] on a const object requires the key to exist.
        if (s.contains("attachment") && !s["attachment"].is_null()) {
            std::string attachment = text(s, "attachment", where);
            slot.attachment = findAttachment(data, attachment);
            if (slot.attachment < 0) {
                throw FormatError(where + ": unknown attachment '" + attachment + "'");
            }
        }
        slot.color = colour(s, "color", where);
        data.slots.push_back(slot);
    }
}

// Slot names become indexes here, so a skin is tied to the slot order of this same SkeletonData.
void readSkins(const json& root, SkeletonData& data) {
    if (!root.contains("skins")) return;
    for (const auto& [name, s] : member(root, "skins", json::value_t::object, "skeleton").items()) {
        std::string where = "skin '" + name + "'";
        if (!s.is_object()) throw FormatError(where + " is not an object");
        Skin skin;
        skin.name = name;
        for (const auto& [slotName, region] : s.items()) {
            int slot = data.findSlot(slotName);
            if (slot < 0) throw FormatError(where + ": unknown slot '" + slotName + "'");
            if (!region.is_string() || region.get<std::string>().empty()) {
                throw FormatError(where + ": slot '" + slotName + "' needs a region name");
            }
            skin.regions[slot] = region.get<std::string>();
        }
        data.skins.push_back(skin);
    }
}

// Reads the `kind` array of one bone's timeline; an absent array gives no keys. `a` and `b` are
// the JSON names of the two values, with `b` null for rotation, which leaves Keyframe::b at 0. The
// keys returned have strictly increasing times within 0..duration, so two neighbours never share a
// time and the span between them is never zero.
std::vector<Keyframe> readKeys(const json& timeline, const char* kind, const char* a, const char* b, float duration,
                               const std::string& where) {
    std::vector<Keyframe> keys;
    if (!timeline.contains(kind)) return keys;
    std::string at = where + " " + kind;
    for (const json& k : member(timeline, kind, json::value_t::array, where)) {
        if (!k.is_object()) throw FormatError(at + ": a key is not an object");
        Keyframe key;
        // The time defaults to 0, so only the first key can leave it out: a later one would fail
        // the increasing check below.
        key.time = number(k, "time", 0, at);
        key.a = number(k, a, 0, at);
        if (b) key.b = number(k, b, 0, at);
        if (k.contains("curve")) {
            std::string curve = text(k, "curve", at);
            if (curve == "stepped") {
                key.curve = Curve::Stepped;
            } else if (curve != "linear") {
                throw FormatError(at + ": unknown curve '" + curve + "'");
            }
        }
        // Both ends are allowed. With a duration of 0.5, keys at 0 and 0.5 pass, while a second
        // key at 0.5 fails the next check.
        if (key.time < 0 || key.time > duration) {
            throw FormatError(at + ": key time outside 0..duration");
        }
        if (!keys.empty() && key.time <= keys.back().time) {
            throw FormatError(at + ": key times must increase");
        }
        keys.push_back(key);
    }
    return keys;
}

void readAnimations(const json& root, SkeletonData& data) {
    if (!root.contains("animations")) return;
    const json& animations = member(root, "animations", json::value_t::object, "skeleton");
    for (const auto& [name, a] : animations.items()) {
        std::string where = "animation '" + name + "'";
        if (!a.is_object()) throw FormatError(where + " is not an object");
        SkeletonAnimation animation;
        animation.name = name;
        // number() alone would take a missing duration as 0, so this call is made only for its
        // check that the key exists; its result is not needed.
        member(a, "duration", json::value_t::number_float, where);
        animation.duration = number(a, "duration", 0, where);
        if (animation.duration < 0) throw FormatError(where + ": negative duration");
        if (a.contains("bones")) {
            for (const auto& [boneName, t] : member(a, "bones", json::value_t::object, where).items()) {
                std::string at = where + " bone '" + boneName + "'";
                BoneTimeline timeline;
                timeline.bone = data.findBone(boneName);
                if (timeline.bone < 0) throw FormatError(at + ": unknown bone");
                if (!t.is_object()) throw FormatError(at + " is not an object");
                timeline.rotate = readKeys(t, "rotate", "angle", nullptr, animation.duration, at);
                timeline.translate = readKeys(t, "translate", "x", "y", animation.duration, at);
                animation.timelines.push_back(std::move(timeline));
            }
        }
        data.animations.push_back(std::move(animation));
    }
}

}  // namespace

// `error` is written only on failure, and SkeletonNode::create relies on it staying empty after a
// success.
bool readSkeletonJson(const std::string& source, SkeletonData& out, std::string& error) {
    out = SkeletonData();
    SkeletonData data;
    try {
        json root = json::parse(source);
        if (!root.is_object()) throw FormatError("the top level is not an object");
        readBones(root, data);
        readAttachments(root, data);
        readSlots(root, data);
        readSkins(root, data);
        readAnimations(root, data);
        data.defaultMix = number(root, "defaultMix", 0, "skeleton");
        if (data.defaultMix < 0) throw FormatError("skeleton: negative defaultMix");
    } catch (const FormatError& e) {
        error = e.what();
        return false;
    } catch (const json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    // Reached only when every section has passed, so the caller never sees a half-read skeleton.
    out = std::move(data);
    return true;
}

}  // namespace engine
