// The registry of the game's data documents: one in-memory copy of each, under its document
// key (the keys of kGameDocuments, GameDocuments.h), for the life of the process.
// Readers take a copy with GetPlistData, change it and put it back with resetMap; only
// save writes a document's file. A key that is none of the game's documents
// is a mistake in the code: it is logged (once per key) and nothing is read or kept under it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "data/GameDocuments.h"
#include "engine/plist/PlistValue.h"

class ListManager {
public:
    // The one instance, created empty on the first call and never destroyed.
    static ListManager* getInstance();

    // Reads the working copy (writable folder + file) and registers it under key, unless a
    // document is already registered there (the registered one stays). A working copy that
    // cannot be read (missing, truncated, not a property list, root not a dictionary) is moved
    // aside as file + ".corrupt" (numbered past earlier copies) when it exists, replaced by the
    // pristine copy from the resources, and the pristine document is registered; one log line
    // says so. The game checks the whole career first (CareerStart), so this is a last resort.
    void AddPlistData(const std::string& file, const std::string& key);

    // A copy of the document under key (empty when none is registered): changing it changes
    // nothing others can see until resetMap. Copies share their contents until written, so
    // taking one costs nothing.
    engine::PlistDict GetPlistData(const std::string& key) const;

    // Replaces the document under key with dict (a copy of the caller's). Writes no file.
    void resetMap(engine::PlistDict dict, const std::string& key);

    // Writes the document registered under its key to its file in the writable folder.
    void save(const GameDocument& document) const;

    // Empties the registry so each test starts from nothing registered.
    void clearForTests();

private:
    ListManager() = default;

    static ListManager* m_pInstance;

    // False, after one log line, for a key that is none of the game's documents.
    bool checkKnown(const std::string& key) const;

    std::map<std::string, engine::PlistDict> documents;
    mutable std::set<std::string> reportedKeys;
};
