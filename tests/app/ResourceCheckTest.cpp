// The start-up check of the shipped resources: a resource folder that lacks one listed
// picture, sheet, sheet frame, sound, font or shipped document, or holds a damaged one, is
// reported in one line naming it; a damaged sound is one log line and no stop.
#include "app/ResourceCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Compares what ResourceCheck::findUnusable returns, a one-line report or nullopt, with the report
// expected for a known fault. Each test but the first builds a mirror of the shipped folder out of
// symbolic links, points the engine::Files singleton at it and spoils a file or folder in it. The
// reports contain the mirror's path, so the expected texts are put together from the root that
// mirrorWithout returns. The resource root is shared by the whole process, which is why the
// fixture puts it back.
const fs::path kShipped = CREASE_RESOURCE_DIR;

class ResourceCheckTest : public ::testing::Test {
protected:
    // The root lives in a singleton and would otherwise still point at the mirror when the next
    // test starts. This body runs before the member `folder` is destroyed.
    ~ResourceCheckTest() override { engine::Files::instance().setResourceRoot(CREASE_RESOURCE_DIR); }

    // A resource folder linking to every shipped file except those under `left`.
    std::string mirrorWithout(const std::string& left) {
        const fs::path root = fs::path(folder.path()) / "resources";
        fs::create_directories(root);
        // The iterator gives a directory before its contents, so the parent folder exists by the
        // time a link is made in it.
        for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
            const fs::path relative = fs::relative(entry.path(), kShipped);
            // A plain prefix match at position 0: "sounds" leaves out the folder and what is in
            // it, "TeamName.plist" does not touch "TeamNames.plist". An empty `left` links
            // everything.
            if (!left.empty() && relative.string().rfind(left, 0) == 0) continue;
            if (entry.is_directory())
                fs::create_directories(root / relative);
            else
                fs::create_symlink(entry.path(), root / relative);
        }
        // The root is read back from Files because callers append names straight to it, as in root
        // + "sounds/six.mp3", and so need its trailing separator.
        engine::Files::instance().setResourceRoot(root.string());
        return engine::Files::instance().resourceRoot();
    }

    crease_test::TempFolder folder;
};

TEST_F(ResourceCheckTest, TheShippedResourcesAreComplete) { EXPECT_EQ(ResourceCheck::findUnusable(), std::nullopt); }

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
        // The previous case's mirror has to go, as create_symlink fails where a link already
        // stands. remove_all deletes the links and does not follow them.
        fs::remove_all(fs::path(folder.path()) / "resources", ignored);
        const std::string root = mirrorWithout(c.removed);
        // The whole line is compared, so a second finding, which would add an "(and 1 more)",
        // fails the case.
        EXPECT_EQ(ResourceCheck::findUnusable(), "missing resource " + std::string(c.named) + " in " + root);
    }
}

TEST_F(ResourceCheckTest, ADamagedResourceOrShippedDocumentIsNamedWithWhatIsWrong) {
    crease_test::expectWarning("TeamName.plist: the root is not an array");
    crease_test::expectWarning("resources: the sound \"sounds/six.mp3\"");
    struct Case {
        const char* name;
        // A null function leaves the file missing instead of damaged.
        std::function<std::string(const std::string&)> damage;  // the shipped bytes -> the damaged ones
        const char* said;
    };
    auto cut = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    // A well-formed document with an empty dictionary as its root: it parses, so the checks on
    // content have to catch it.
    auto empty = [](const std::string&) { return engine::serializePlist(engine::PlistValue(engine::PlistDict{})); };
    const Case cases[] = {
        {"gamebg.jpg", cut, "damaged resource \"gamebg.jpg\" in ROOT: it is cut short"},
        {"worldcup0.png", cut, "damaged resource \"worldcup0.png\" in ROOT: it is cut short"},
        {"fonts/Marker Felt.ttf", cut, "damaged resource \"fonts/Marker Felt.ttf\" in ROOT: it is cut short"},
        {"Team.plist", nullptr, "missing resource \"Team.plist\" in ROOT"},
        {"Team.plist", empty, "damaged resource \"Team.plist\" in ROOT: it is empty"},
        {"MatchList.plist", cut,
         "damaged resource \"MatchList.plist\" in ROOT: it cannot be read (ROOTMatchList.plist"},
        {"TeamName.plist", empty, "damaged resource \"TeamName.plist\" in ROOT: it is not a list of team names"},
        {"TeamNames.plist",
         [](const std::string& bytes) {
             // Works on a parsed copy. The shipped list has 14 names, and dropping the last leaves
             // the 13 in the report.
             engine::PlistDict about = engine::parsePlist(bytes).root.asDict();
             about["Names"].array()->pop_back();
             return engine::serializePlist(engine::PlistValue(about));
         },
         "damaged resource \"TeamNames.plist\" in ROOT: \"Names\" holds 13 entries, not at least 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        fs::remove_all(fs::path(folder.path()) / "resources", ignored);
        const std::string root = mirrorWithout(c.name);
        if (c.damage) {
            std::ifstream in(kShipped / c.name, std::ios::binary);
            // mirrorWithout left this name out, so a new file is created. Opening an existing link
            // would write through it into the shipped resource.
            std::ofstream(root + c.name, std::ios::binary)
                << c.damage(std::string(std::istreambuf_iterator<char>(in), {}));
        }
        std::string said = c.said;
        // Replaces each ROOT, since the MatchList.plist report holds the path twice.
        for (std::size_t at; (at = said.find("ROOT")) != std::string::npos;) said.replace(at, 4, root);
        // Only the start is compared, because the MatchList.plist report goes on with details not
        // spelled out here. A nullopt becomes "" and fails.
        EXPECT_EQ(ResourceCheck::findUnusable().value_or("").substr(0, said.size()), said);
    }

    // A sound only costs itself.
    fs::remove_all(fs::path(folder.path()) / "resources");
    const std::string root = mirrorWithout("sounds/six.mp3");
    std::ofstream(root + "sounds/six.mp3") << "no sound";
    // Capturing starts once the mirror stands, so the single line expected below comes from the
    // check itself.
    crease_test::LogCapture log;
    EXPECT_EQ(ResourceCheck::findUnusable(), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "resources: the sound \"sounds/six.mp3\" in " + root +
                                " is damaged (it is not an MP3); the game plays on without it");
}

TEST_F(ResourceCheckTest, AFrameMissingFromItsSheetAndAWholeFolderAreCounted) {
    const std::string root = mirrorWithout("sounds");
    // The first missing sound is named and the rest are counted: 1 + 13 makes 14 listed sounds.
    EXPECT_EQ(ResourceCheck::findUnusable(), "missing resource \"sounds/click.mp3\" in " + root + " (and 13 more)");

    // Links the sounds back in, so that the missing frame is the only fault left in the same
    // mirror.
    fs::create_directories(root + "sounds");
    for (const auto& entry : fs::directory_iterator(kShipped / "sounds"))
        fs::create_symlink(entry.path(), root + "sounds/" + entry.path().filename().string());
    engine::PlistReadResult sheet = engine::readPlistFile((kShipped / "worldcup0.plist").string());
    ASSERT_TRUE(sheet.ok) << sheet.error;
    (*sheet.root.dict())["frames"].dict()->erase("coin1.png");
    // The link is removed first, so that the write cannot reach the shipped sheet through it.
    fs::remove(root + "worldcup0.plist");
    ASSERT_TRUE(engine::writePlistFile(root + "worldcup0.plist", sheet.root));
    EXPECT_EQ(ResourceCheck::findUnusable(), "missing resource \"coin1.png\" (a frame of worldcup0.plist) in " + root);
}

}  // namespace
