// The key-value preference store: typed reads (with and without a default) and writes of
// booleans, integers, floats and strings. Every write is persisted at once, atomically, to the
// XML property list given to open() (the game's is "preferences.plist" in the writable folder).
// An absent key reads as false, 0, 0.0 or "" unless a default is given; a key stored with
// another type converts (an integer reads as a float, "1" as true, 2.9 as the integer 2, a
// number out of int range as the nearest int). A broken file is moved aside with ".corrupt"
// appended to its name (numbered when an earlier one is there), logged, and the store starts
// from defaults.
#pragma once

#include <string>

#include "engine/plist/PlistValue.h"

namespace engine {

class Preferences {
public:
    static Preferences& instance();

    // Loads the store from this file (used at start-up and by tests to simulate a restart).
    void open(const std::string& path);
    const std::string& path() const { return path_; }
    // Where the last open() moved a broken file; empty when it found none.
    const std::string& keptAside() const { return keptAside_; }

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

private:
    void set(const std::string& key, PlistValue value);
    const PlistValue* find(const std::string& key) const;
    void save();

    std::string path_;
    std::string keptAside_;
    PlistDict values_;
    bool saved_ = true;  // the file holds values_
};

}  // namespace engine
