// A fresh writable folder per test with the shipped documents installed and registered, the
// real resources/ as the resource root, preferences opened in that folder, and every log line
// captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ListManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"
#include "tests/support/Documents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setResourceRoot(CREASE_RESOURCE_DIR);
        ASSERT_TRUE(engine::Files::instance().setWritablePath(folder));
        engine::Preferences::instance().open(folder + "preferences.plist");
        ListManager::getInstance()->clearForTests();
    }

    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    // What the loading scene does on a first launch: install the shipped copies, register them.
    void installAndRegister() { crease_test::installShippedDocuments(folder); }

    engine::PlistDict onDisk(const std::string& file) const {
        engine::PlistReadResult read = engine::readPlistFile(folder + file);
        EXPECT_TRUE(read.ok) << read.error;
        return read.root.asDict();
    }

    static engine::PlistDict shipped(const std::string& file) {
        return engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/" + file).root.asDict();
    }

    crease_test::TempFolder temporary{"crease-data"};
    const std::string folder = temporary.path();  // ends with '/'
    crease_test::LogCapture log;
    std::vector<std::string>& logLines = log.lines;
};

// Nested lookup in a document: at(doc, {"World Cup", "Points"}).
inline engine::PlistValue at(const engine::PlistDict& dict, std::initializer_list<std::string> path) {
    engine::PlistValue value(dict);
    for (const std::string& key : path) {
        const engine::PlistDict* d = value.dict();
        if (!d || !d->count(key)) return {};
        // The entry lives inside `value`: copied out before `value` lets go of it.
        engine::PlistValue entry = d->at(key);
        value = std::move(entry);
    }
    return value;
}
