// The start-up check of the shipped resources: a resource folder that lacks one listed
// picture, sheet, sheet frame, sound or font is reported in one line naming it.
#include "app/ResourceCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = CREASE_RESOURCE_DIR;

class ResourceCheckTest : public ::testing::Test {
protected:
    // The resource root lives in a shared singleton, so it is put back after each test, even a
    // failed one; otherwise later tests would read from a deleted folder.
    ~ResourceCheckTest() override { engine::Files::instance().setResourceRoot(CREASE_RESOURCE_DIR); }

    // A resource folder linking to every shipped file except those under `left`.
    std::string mirrorWithout(const std::string& left) {
        const fs::path root = fs::path(folder.path()) / "resources";
        fs::create_directories(root);
        for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
            const fs::path relative = fs::relative(entry.path(), kShipped);
            // rfind from position 0 is a starts-with test: "sounds" drops the folder and all its
            // files, while an empty string would drop nothing.
            if (!left.empty() && relative.string().rfind(left, 0) == 0) continue;
            // The iterator gives a folder before its contents, so the parent exists by the time a
            // link is made in it.
            if (entry.is_directory())
                fs::create_directories(root / relative);
            else
                fs::create_symlink(entry.path(), root / relative);
        }
        engine::Files::instance().setResourceRoot(root.string());
        return engine::Files::instance().resourceRoot();
    }

    crease_test::TempFolder folder;
};

TEST_F(ResourceCheckTest, TheShippedResourcesAreComplete) { EXPECT_EQ(ResourceCheck::findMissing(), std::nullopt); }

TEST_F(ResourceCheckTest, EachKindOfMissingResourceIsNamed) {
    struct Case {
        const char* removed;
        const char* named;
    };
    const Case cases[] = {
        {"gamebg.jpg", "\"gamebg.jpg\""},
        {"morning/bg.jpg", "\"morning/bg.jpg\""},
        {"worldcup1.png", "\"worldcup1.png\""},  // a sheet's picture
        {"ipl.plist", "\"ipl.plist\""},          // its frames are not named again
        {"fonts/Teko-Regular.ttf", "\"fonts/Teko-Regular.ttf\""},
        {"sounds/six.mp3", "\"sounds/six.mp3\""},
        {"manifest.txt", "\"manifest.txt\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        std::error_code ignored;
        // Clears the previous case's mirror, since create_symlink throws when the link already
        // exists. Only links are deleted, not the shipped files they point to.
        fs::remove_all(fs::path(folder.path()) / "resources", ignored);
        const std::string root = mirrorWithout(c.removed);
        EXPECT_EQ(ResourceCheck::findMissing(), "missing resource " + std::string(c.named) + " in " + root);
    }
}

TEST_F(ResourceCheckTest, AFrameMissingFromItsSheetAndAWholeFolderAreCounted) {
    const std::string root = mirrorWithout("sounds");
    // All fourteen sounds are absent: the first is named and the other 13 are counted.
    EXPECT_EQ(ResourceCheck::findMissing(), "missing resource \"sounds/click.mp3\" in " + root + " (and 13 more)");

    // Links the sounds back in, so the next check has only the missing frame to report.
    fs::create_directories(root + "sounds");
    for (const auto& entry : fs::directory_iterator(kShipped / "sounds"))
        fs::create_symlink(entry.path(), root + "sounds/" + entry.path().filename().string());
    engine::PlistReadResult sheet = engine::readPlistFile((kShipped / "worldcup0.plist").string());
    ASSERT_TRUE(sheet.ok) << sheet.error;
    (*sheet.root.dict())["frames"].dict()->erase("coin1.png");
    // The link has to go before the write; writing through it could change the shipped sheet
    // instead of the mirror's copy.
    fs::remove(root + "worldcup0.plist");
    ASSERT_TRUE(engine::writePlistFile(root + "worldcup0.plist", sheet.root));
    // The sheet and its picture are both present here, so the message names the frame and the
    // sheet it belongs to.
    EXPECT_EQ(ResourceCheck::findMissing(), "missing resource \"coin1.png\" (a frame of worldcup0.plist) in " + root);
}

}  // namespace
