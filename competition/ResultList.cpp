/*
 * Keeps the match results in the registered document and works on copies of it: a caller takes the
 * dictionary from matches(), changes it, hands it back to store(), and calls save() last. A change
 * that was not stored does not reach the file.
 */
#include "competition/ResultList.h"

#include "data/ListManager.h"
#include "engine/platform/Files.h"

using engine::PlistDict;
using engine::PlistValue;

PlistDict ResultList::matches() {
    return entry(ListManager::getInstance()->GetPlistData(kMatchListDocument.key), "Matches");
}

void ResultList::store(const PlistDict& matches) {
    ListManager* registry = ListManager::getInstance();
    // Starts from the registered document rather than an empty one, so keys beside "Matches"
    // survive the new registration.
    PlistDict document = registry->GetPlistData(kMatchListDocument.key);
    document["Matches"] = PlistValue(matches);
    registry->resetMap(document, kMatchListDocument.key);
}

void ResultList::save() {
    engine::Files& files = engine::Files::instance();
    files.writeDictionary(ListManager::getInstance()->GetPlistData(kMatchListDocument.key),
                          files.writablePath() + kMatchListDocument.file);
}

PlistDict ResultList::entry(const PlistDict& matches, const std::string& key) {
    auto it = matches.find(key);
    return it == matches.end() ? PlistDict{} : it->second.asDict();
}

std::string ResultList::text(const PlistDict& entry, const std::string& key) {
    auto it = entry.find(key);
    return it == entry.end() ? std::string() : it->second.asString();
}

bool ResultList::flag(const PlistDict& entry, const std::string& key) {
    auto it = entry.find(key);
    return it != entry.end() && it->second.asBool();
}
