// What the first start does with the working documents, for tests: copies the shipped ones
// into the folder (ending in "/") and registers them with the document registry.
#pragma once

#include <filesystem>
#include <string>

#include "data/GameDocuments.h"
#include "data/ListManager.h"

namespace crease_test {

inline void installShippedDocuments(const std::string& folder) {
    for (const auto& [file, key] : kGameDocuments) {
        std::filesystem::copy_file(std::string(CREASE_RESOURCE_DIR) + "/" + file, folder + file);
        ListManager::getInstance()->AddPlistData(file, key);
    }
}

}  // namespace crease_test
