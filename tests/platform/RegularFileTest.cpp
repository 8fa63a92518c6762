// Files the game reads are read only when they are regular files: a FIFO, a device or a folder
// in a file's place is refused at once with its reason (a FIFO would otherwise wait for a
// writer for ever).
#include "engine/platform/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/plist/PlistIO.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(RegularFileTest, OnlyARegularFileIsReadAndEveryRefusalSaysWhy) {
    crease_test::TempFolder folder;
    folder.write("doc.plist", "twelve bytes");
    ASSERT_EQ(::mkfifo(folder.file("fifo.plist").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(folder.file("folder.plist").c_str(), 0755), 0);
    struct Case {
        std::string path;
        std::size_t most;
        const char* error;  // empty: read whole
    };
    const Case cases[] = {
        {folder.file("doc.plist"), 12, ""},
        {folder.file("doc.plist"), 11, "larger than 11 bytes"},
        {folder.file("fifo.plist"), SIZE_MAX, "is not a regular file"},
        {folder.file("folder.plist"), SIZE_MAX, "is a folder, not a file"},
        {"/dev/zero", SIZE_MAX, "is not a regular file"},
        {folder.file("missing.plist"), SIZE_MAX, "cannot be opened (No such file or directory)"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<std::string> bytes = engine::readRegularFile(c.path, error, c.most);
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(bytes.has_value(), !*c.error) << c.path;
        EXPECT_EQ(bytes.value_or(""), *c.error ? "" : "twelve bytes") << c.path;
    }
    // The document reader says the same, and a folder is no document "larger than" anything.
    EXPECT_EQ(engine::readPlistFile(folder.file("folder.plist")).error,
              folder.file("folder.plist") + ": is a folder, not a file");
    EXPECT_EQ(engine::readPlistFile(folder.file("fifo.plist")).error,
              folder.file("fifo.plist") + ": is not a regular file");
}

}  // namespace
