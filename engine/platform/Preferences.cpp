/*
 * Keeps the preferences in a dictionary in memory and writes the whole of it to one file after a
 * change. open() comes first: it sets the path and replaces what was in memory, so values set
 * before it are dropped. The typed getters all read through find(), and the typed setters all pass
 * through set() to save(). saved_ links the two ends, recording whether the file matches the
 * memory.
 */
#include "engine/platform/Preferences.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

namespace engine {

Preferences& Preferences::instance() {
    static Preferences preferences;
    return preferences;
}

// The path is kept even when nothing can be loaded, so the next change is written there. A missing
// file is an ordinary empty start and logs nothing.
void Preferences::open(const std::string& path) {
    path_ = path;
    keptAside_.clear();
    values_.clear();
    saved_ = true;
    if (!Files::instance().exists(path)) return;
    PlistReadResult read = readPlistFile(path);
    if (read.ok && read.root.dict()) {
        values_ = std::move(*read.root.dict());
        return;
    }
    // Two cases end here: the file could not be read as a property list, or it could but its root
    // is something else, such as an array.
    std::string why = read.ok ? path + ": the root is not a dictionary" : read.error;
    const std::string aside = Files::instance().keepAside(path);
    keptAside_ = aside;
    logLine("preferences: " + why + (aside.empty() ? "" : "; kept aside as " + aside) + ", starting from defaults");
}

// Containers have no reading as a preference; such a key reads as absent.
const PlistValue* Preferences::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.dict() || it->second.array() || it->second.isNone()) return nullptr;
    return &it->second;
}

// Looks at the raw entry, so a key holding an array counts as present here although getInt gives
// its default for it.
bool Preferences::has(const std::string& key) const { return values_.count(key) != 0; }

bool Preferences::getBool(const std::string& key, bool def) const {
    const PlistValue* value = find(key);
    return value ? value->asBool() : def;
}

int Preferences::getInt(const std::string& key, int def) const {
    const PlistValue* value = find(key);
    return value ? value->asInt() : def;
}

float Preferences::getFloat(const std::string& key, float def) const {
    const PlistValue* value = find(key);
    return value ? value->asFloat() : def;
}

std::string Preferences::getString(const std::string& key, const std::string& def) const {
    const PlistValue* value = find(key);
    return value ? value->asString() : def;
}

void Preferences::setBool(const std::string& key, bool value) { set(key, PlistValue(value)); }
void Preferences::setInt(const std::string& key, int value) { set(key, PlistValue(value)); }
void Preferences::setString(const std::string& key, const std::string& value) { set(key, PlistValue(value)); }

// The float's shortest decimal form is kept, so 0.3f is stored as 0.3 rather than
// 0.30000001192092896, and still reads back as exactly 0.3f.
void Preferences::setFloat(const std::string& key, float value) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Parsing the short text as a double gives the double nearest to 0.3, not the widened float.
    double stored = value;
    std::from_chars(buffer, written.ptr, stored);
    set(key, PlistValue(stored));
}

// The value stays in memory even if writing it fails. Then saved_ is false, so setting the same
// value again is not skipped but tries the write once more.
void Preferences::set(const std::string& key, PlistValue value) {
    auto it = values_.find(key);
    // A slider dragged over one value must not rewrite the file every frame.
    if (it != values_.end() && it->second == value && saved_) return;
    values_[key] = std::move(value);
    save();
}

void Preferences::save() {
    if (path_.empty()) {
        logLine("preferences: no file opened; the change is kept for this run only");
        saved_ = false;
        return;
    }
    saved_ = writePlistFile(path_, PlistValue(values_));
}

}  // namespace engine
