#include "data/ListManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

using engine::Files;
using engine::PlistDict;

ListManager* ListManager::m_pInstance = nullptr;

ListManager* ListManager::getInstance() {
    if (!m_pInstance) m_pInstance = new ListManager();
    return m_pInstance;
}

namespace {

// The reason a working copy is unusable, or empty when it reads as a dictionary.
std::string readWorkingCopy(const std::string& path, PlistDict& out) {
    if (!Files::instance().exists(path)) return path + ": missing";
    engine::PlistReadResult read = engine::readPlistFile(path);
    if (!read.ok) return read.error;
    if (!read.root.dict()) return path + ": the root is not a dictionary";
    out = std::move(*read.root.dict());
    return {};
}

// Puts the pristine copy from the resources in place of an unusable working copy. The bad file
// is kept beside it, so nothing the player had is destroyed; if it cannot be moved, it is left
// where it is and only the registry gets the pristine document.
PlistDict repairWorkingCopy(const std::string& file, const std::string& path, const std::string& why) {
    Files& files = Files::instance();
    engine::PlistReadResult pristine = engine::readPlistFile(files.fullPath(file));
    if (!pristine.ok || !pristine.root.dict()) {
        engine::logLine("documents: " + why + "; the pristine " + file +
                        " cannot be read either, registering an empty document");
        return {};
    }
    PlistDict document = std::move(*pristine.root.dict());
    std::string kept;
    if (files.exists(path)) {
        const std::string aside = files.keepAside(path);
        if (aside.empty()) {
            engine::logLine("documents: " + why + "; it cannot be kept aside, so it stays and the pristine " + file +
                            " is used for this run");
            return document;
        }
        kept = "; kept aside as " + aside.substr(files.writablePath().size());
    }
    files.writeDictionary(document, path);
    engine::logLine("documents: " + why + kept + "; reinstalled the pristine " + file);
    return document;
}

}  // namespace

bool ListManager::checkKnown(const std::string& key) const {
    for (const GameDocument& document : kGameDocuments)
        if (key == document.key) return true;
    if (reportedKeys.insert(key).second) engine::logLine("documents: no document is known as \"" + key + "\"");
    return false;
}

void ListManager::AddPlistData(const std::string& file, const std::string& key) {
    if (documents.count(key) || !checkKnown(key)) return;
    std::string path = Files::instance().writablePath() + file;
    PlistDict document;
    std::string why = readWorkingCopy(path, document);
    if (!why.empty()) document = repairWorkingCopy(file, path, why);
    documents.emplace(key, std::move(document));
}

PlistDict ListManager::GetPlistData(const std::string& key) const {
    auto it = documents.find(key);
    if (it != documents.end()) return it->second;
    checkKnown(key);
    return PlistDict();
}

void ListManager::resetMap(PlistDict dict, const std::string& key) {
    if (checkKnown(key)) documents[key] = std::move(dict);
}

void ListManager::save(const GameDocument& document) const {
    Files& files = Files::instance();
    files.writeDictionary(GetPlistData(document.key), files.writablePath() + document.file);
}

void ListManager::clearForTests() {
    documents.clear();
    reportedKeys.clear();
}
