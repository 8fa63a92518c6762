/*
 * Checks how Files resolves names, reads whole files, replaces and moves them, and reads and
 * writes property lists as documents. The object under test is shared by the whole process, so the
 * fixture points its resource root at a temporary folder before each test and restores the saved
 * state afterwards; bare names in the tests therefore resolve inside that folder. Tests that need
 * a writable folder set one themselves. Where a failure is provoked, the expected warning is
 * declared first and a log capture then counts the lines, since a failed operation should report
 * itself exactly once.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include "engine/plist/PlistIO.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Files is one per process: each test points it at its own folder and puts it back afterwards.
class FilesTest : public ::testing::Test {
protected:
    // The old paths must be read before the root is replaced, or TearDown would restore the
    // temporary folder.
    void SetUp() override {
        savedRoot_ = files.resourceRoot();
        savedWritable_ = files.writablePath();
        files.setResourceRoot(folder.path());
    }
    void TearDown() override {
        // A hook may hold references to locals of a test body that has already ended, so it must
        // be gone before another write can call it.
        files.setBeforeRenameHookForTesting(nullptr);
        files.setResourceRoot(savedRoot_);
        // setWritablePath creates the folder it is given, so only a path that was really saved is
        // handed back.
        if (!savedWritable_.empty()) files.setWritablePath(savedWritable_);
    }

    Files& files = Files::instance();
    crease_test::TempFolder folder;
    // Protected, unlike the saved writable path, because a test body reads it: test bodies are
    // members of classes derived from this fixture.
    std::string savedRoot_;

private:
    std::string savedWritable_;
};

// Looks at the root SetUp found, as the current one is already the temporary folder. It holds in
// any test order only while each test puts the root back.
TEST_F(FilesTest, ResourceRootStartsAtTheShippedResources) {
    EXPECT_EQ(savedRoot_, std::string(CREASE_RESOURCE_DIR) + "/");
}

// Both setters add the closing slash when it is left out, so callers can append a name directly.
// An absolute path bypasses the resource root.
TEST_F(FilesTest, PathsResolve) {
    files.setResourceRoot(folder.path() + "res");
    EXPECT_EQ(files.resourceRoot(), folder.path() + "res/");
    EXPECT_EQ(files.fullPath("Team.plist"), folder.path() + "res/Team.plist");
    EXPECT_EQ(files.fullPath("sounds/click.mp3"), folder.path() + "res/sounds/click.mp3");
    EXPECT_EQ(files.fullPath("/elsewhere/Team.plist"), "/elsewhere/Team.plist");

    // Neither data nor data/crease exists yet, so this also shows that missing parent folders are
    // created.
    ASSERT_TRUE(files.setWritablePath(folder.path() + "data/crease"));
    EXPECT_EQ(files.writablePath(), folder.path() + "data/crease/");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "data/crease"));
}

TEST_F(FilesTest, ReadsWholeFilesByNameOrPath) {
    // The length must be given: built from the literal alone, the string would end at the NUL
    // after 13 bytes. The CR LF pair would show up any newline translation, and the NUL any
    // reading that stops at a terminator.
    std::string bytes("first\r\nsecond\0third", 19);
    folder.write("a.txt", bytes);
    EXPECT_TRUE(files.exists("a.txt"));
    EXPECT_EQ(files.readText("a.txt"), bytes);
    EXPECT_EQ(files.readText(folder.file("a.txt")), bytes);
    EXPECT_FALSE(files.exists("missing.txt"));
    EXPECT_EQ(files.readText("missing.txt"), std::nullopt);
    EXPECT_EQ(files.readText(folder.path()), std::nullopt) << "a folder is not a file";
}

// Listing the folder matters as much as the contents: a leftover temporary would appear as a
// second name.
TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNothingElse) {
    folder.write("doc", "old contents");
    ASSERT_TRUE(files.writeAtomic(folder.file("doc"), "new"));
    EXPECT_EQ(folder.read("doc"), "new");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"doc"});
}

TEST_F(FilesTest, AWriteCutShortBeforeTheRenameKeepsTheOldFile) {
    crease_test::expectWarning("interrupted before the rename; the old file is kept");
    folder.write("doc", "old contents");
    std::string seenTemp, seenBytes;
    // The hook runs when the temporary is written but not yet renamed, and returning false
    // abandons the rename. The bytes are copied out here because the temporary is gone once
    // writeAtomic returns.
    files.setBeforeRenameHookForTesting([&](const std::string& temp) {
        seenTemp = temp;
        std::ifstream in(temp, std::ios::binary);
        seenBytes.assign(std::istreambuf_iterator<char>(in), {});
        return false;
    });
    crease_test::LogCapture log;
    EXPECT_FALSE(files.writeAtomic(folder.file("doc"), "new contents"));

    // rfind with position 0 matches only at the start, so this is a prefix test. The temporary has
    // to share the target's folder because a rename cannot cross file systems.
    EXPECT_EQ(seenTemp.rfind(folder.path(), 0), 0u) << "the temporary sits beside the target: " << seenTemp;
    EXPECT_EQ(seenBytes, "new contents") << "the temporary is complete before the rename";
    EXPECT_EQ(folder.read("doc"), "old contents");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"doc"}) << "the temporary was removed";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(folder.file("doc")), std::string::npos) << log.lines[0];
}

TEST_F(FilesTest, WritesThatCannotHappenFailCleanly) {
    crease_test::expectWarning("cannot create a temporary file");
    crease_test::expectWarning("rename failed (Is a directory)");
    std::filesystem::create_directory(folder.file("dir"));
    folder.write("dir/inside", "kept");
    crease_test::LogCapture log;
    // The two writes fail at different stages: the first has no folder to hold its temporary,
    // while the second writes one and is stopped at the rename. The name list then shows that the
    // second temporary was removed.
    EXPECT_FALSE(files.writeAtomic(folder.file("no/such/folder/doc"), "x"));
    EXPECT_FALSE(files.writeAtomic(folder.file("dir"), "x")) << "a folder is not replaced by a file";
    EXPECT_EQ(folder.read("dir/inside"), "kept");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"dir"});
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(FilesTest, MoveFile) {
    crease_test::expectWarning("files: cannot move ");
    folder.write("a", "moved");
    folder.write("b", "replaced");
    EXPECT_TRUE(files.moveFile(folder.file("a"), folder.file("b")));
    EXPECT_EQ(folder.read("b"), "moved");
    EXPECT_FALSE(files.exists(folder.file("a")));
    crease_test::LogCapture log;
    // The first move took "a" away, so the same source is now missing and the move must fail with
    // one logged line.
    EXPECT_FALSE(files.moveFile(folder.file("a"), folder.file("c")));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(FilesTest, DocumentsRoundTripThroughTheWritableFolder) {
    ASSERT_TRUE(files.setWritablePath(folder.path() + "data"));
    PlistDict doc{{"India", PlistValue(PlistDict{{"NumWin", PlistValue(3)}, {"Flag", PlistValue("india")}})},
                  {"Time", PlistValue(14.5)}};
    ASSERT_TRUE(files.writeDictionary(doc, files.writablePath() + "Team.plist"));
    EXPECT_EQ(files.readDictionary(files.writablePath() + "Team.plist"), doc);

    // Read back by its bare name, so this document comes from the resource root, while the one
    // above was read by its full path in the writable folder.
    folder.write("TeamName.plist", serializePlist(PlistValue(PlistArray{PlistValue("Coral Cyclones")})));
    EXPECT_EQ(files.readArray("TeamName.plist"), (PlistArray{PlistValue("Coral Cyclones")}));
}

TEST_F(FilesTest, UnreadableDocumentsReadAsEmptyWithOneLine) {
    crease_test::expectWarning("missing.plist: ");
    crease_test::expectWarning("truncated.plist: line 3: malformed XML");
    crease_test::expectWarning("notplist.plist: not a property list");
    crease_test::expectWarning("array.plist: the root is not a dictionary");
    crease_test::expectWarning("dict.plist: the root is not an array");
    folder.write("truncated.plist", serializePlist(PlistValue(PlistDict{{"a", PlistValue(1)}})).substr(0, 150));
    folder.write("notplist.plist", "PNG\x89 garbage");
    folder.write("array.plist", serializePlist(PlistValue(PlistArray{PlistValue(1)})));
    folder.write("dict.plist", serializePlist(PlistValue(PlistDict{{"a", PlistValue(1)}})));
    struct Case {
        const char* name;
        bool wantArray;
        const char* message;  // a part of the logged line
    };
    const Case cases[] = {
        {"missing.plist", false, "cannot be opened"}, {"truncated.plist", false, "malformed XML"},
        {"notplist.plist", true, "no root element"},  {"array.plist", false, "not a dictionary"},
        {"dict.plist", true, "not an array"},
    };
    // The capture is made anew for each case, so the count of one line is per document. Files are
    // asked for by bare name, yet the log must show the resolved path.
    for (const Case& c : cases) {
        crease_test::LogCapture log;
        bool empty = c.wantArray ? files.readArray(c.name).empty() : files.readDictionary(c.name).empty();
        EXPECT_TRUE(empty) << c.name;
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_NE(log.lines[0].find(c.message), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(folder.file(c.name)), std::string::npos) << log.lines[0];
    }
}

}  // namespace
