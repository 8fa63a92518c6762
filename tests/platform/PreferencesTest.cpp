/*
 * Exercises the preference store, which keeps its values in memory and writes them to one property
 * list on each set. Opening the same file again drops the values in memory and loads what was
 * saved, which is how the tests imitate a restart. The store is a single shared object, so each
 * test opens it on a file in its own temporary folder. The later tests go round the store, placing
 * or reading the file directly, to check type conversion, damaged files and failed saves.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The file does not exist yet, so opening it leaves an empty store and clears whatever the
    // previous test had set.
    void SetUp() override { prefs.open(file); }
    // Clears the hook even if a test leaves its body early; otherwise saves in later tests would
    // fail too.
    void TearDown() override { Files::instance().setBeforeRenameHookForTesting(nullptr); }

    // What a restart of the game sees.
    void restart() { prefs.open(file); }

    // The folder must stay declared before the file path: members are initialised in declaration
    // order, and the path is built from the folder.
    crease_test::TempFolder folder;
    std::string file = folder.file("preferences.plist");
    Preferences& prefs = Preferences::instance();
};

// Without a default argument an absent key reads as false, zero or empty text; with one, the
// caller's value comes back and is not stored.
TEST_F(PreferencesTest, AbsentKeysReadAsDefaults) {
    EXPECT_FALSE(prefs.getBool("IsQuaterFinal"));
    EXPECT_EQ(prefs.getInt("FIRSTPLAY"), 0);
    EXPECT_EQ(prefs.getFloat("SOUND"), 0.0f);
    EXPECT_EQ(prefs.getString("MYTEAM"), "");
    EXPECT_TRUE(prefs.getBool("VIBRATE", true));
    EXPECT_EQ(prefs.getInt("FIRSTPLAY", 7), 7);
    EXPECT_EQ(prefs.getFloat("MUSIC", 0.5f), 0.5f);
    EXPECT_EQ(prefs.getString("MYTEAMT20", "none"), "none");
    EXPECT_FALSE(prefs.has("VIBRATE"));
    EXPECT_FALSE(Files::instance().exists(file)) << "reading writes nothing";
}

// No save call stands between the setters and the restart, so each setter must have written the
// file itself. The getters pass defaults that differ from the stored values, so a lost key cannot
// pass for a kept one.
TEST_F(PreferencesTest, WritesPersistAtOnceAcrossARestart) {
    prefs.setBool("VIBRATE", false);
    prefs.setInt("TOTALRUNS", -12345);
    prefs.setFloat("SOUND", 0.3f);
    prefs.setString("MYTEAM", "South Africa");
    prefs.setBool("LEVEL0", true);

    restart();
    EXPECT_FALSE(prefs.getBool("VIBRATE", true)) << "a stored false beats the default";
    EXPECT_TRUE(prefs.getBool("LEVEL0"));
    EXPECT_EQ(prefs.getInt("TOTALRUNS", 99), -12345);
    EXPECT_EQ(prefs.getFloat("SOUND", 1.0f), 0.3f);
    EXPECT_EQ(prefs.getString("MYTEAM", "x"), "South Africa");

    // Each value is stored under its own element, readable by any plist tool.
    std::string text = folder.read("preferences.plist");
    // The real must appear as 0.3: widening the float to double and printing it in full would give
    // 0.30000001192..., so the store has to write the short form that still reads back as the same
    // float.
    for (const char* element :
         {"<key>VIBRATE</key>\n\t<false/>", "<key>LEVEL0</key>\n\t<true/>",
          "<key>TOTALRUNS</key>\n\t<integer>-12345</integer>", "<key>SOUND</key>\n\t<real>0.3</real>",
          "<key>MYTEAM</key>\n\t<string>South Africa</string>"}) {
        EXPECT_NE(text.find(element), std::string::npos) << element << " missing from\n" << text;
    }
}

TEST_F(PreferencesTest, OverwritingChangesTypeAndValue) {
    prefs.setInt("FIRSTPLAY", 1);
    prefs.setInt("FIRSTPLAY", 0);
    prefs.setString("MYTEAM", "India");
    prefs.setString("MYTEAM", "");
    restart();
    // Zero is also what an absent key gives, so the default of 5 is what proves that the zero was
    // stored.
    EXPECT_EQ(prefs.getInt("FIRSTPLAY", 5), 0);
    EXPECT_TRUE(prefs.has("MYTEAM")) << "clearing writes the empty string, it removes nothing";
    EXPECT_EQ(prefs.getString("MYTEAM", "x"), "");
}

TEST_F(PreferencesTest, AKeyStoredWithAnotherTypeConverts) {
    // Written behind the store's back, so the restart below is needed before the getters can see
    // it.
    folder.write("preferences.plist", serializePlist(PlistValue(PlistDict{
                                          {"int", PlistValue(3)},
                                          {"real", PlistValue(2.9)},
                                          {"true", PlistValue(true)},
                                          {"numeric", PlistValue("1")},
                                          {"word", PlistValue("YES")},
                                          {"huge", PlistValue(std::int64_t{1} << 40)},
                                          {"list", PlistValue(PlistArray{PlistValue(1)})},
                                      })));
    restart();
    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // A real is truncated towards zero for an int, so 2.9 gives 2. The huge value, 2^40, does not
    // fit an int and is held at INT_MAX, while as a power of two it is exact as a float. Text that
    // is no number gives 0 and not the default -4, because the key is present.
    const Case cases[] = {
        {"int", true, 3, 3.0f, "3"},          {"real", true, 2, 2.9f, "2.9"},
        {"true", true, 1, 1.0f, "true"},      {"numeric", true, 1, 1.0f, "1"},
        {"word", true, 0, 0.0f, "YES"},       {"huge", true, INT_MAX, 1099511627776.0f, "1099511627776"},
        {"list", true, -4, -4.0f, "default"},  // a container reads as absent: the default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(prefs.getBool(c.key, true), c.asBool) << c.key;
        EXPECT_EQ(prefs.getInt(c.key, -4), c.asInt) << c.key;
        EXPECT_EQ(prefs.getFloat(c.key, -4.0f), c.asFloat) << c.key;
        EXPECT_EQ(prefs.getString(c.key, "default"), c.asString) << c.key;
    }
}

TEST_F(PreferencesTest, ABrokenFileIsKeptAsideNeverOverAnEarlierOneAndTheStoreStartsFresh) {
    crease_test::expectWarning(", starting from defaults");
    // An empty file counts as broken and is set aside with a warning, unlike a missing one, which
    // is simply a fresh start.
    const std::string broken[] = {
        "<?xml version=\"1.0\"?><plist><dict><key>SOUND</key><real>0.5",  // cut short
        serializePlist(PlistValue(PlistArray{PlistValue(1)})),            // wrong root
        "\x01\x02 not a plist",
        "",
    };
    int round = 0;
    for (const std::string& bytes : broken) {
        // The first round expects the suffix ".corrupt", the second ".corrupt.2", the third
        // ".corrupt.3". The earlier copies stay in the folder, so each round has to find the next
        // free name.
        const std::string aside = "preferences.plist.corrupt" + (++round == 1 ? "" : "." + std::to_string(round));
        folder.write("preferences.plist", bytes);
        crease_test::LogCapture log;
        restart();
        ASSERT_EQ(log.lines.size(), 1u) << bytes;
        EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];
        EXPECT_EQ(folder.read(aside), bytes);
        // The broken file was moved and not copied, so nothing stands at the old path until the
        // next set writes it.
        EXPECT_FALSE(Files::instance().exists(file));
        EXPECT_TRUE(prefs.getBool("VIBRATE", true));
        EXPECT_EQ(prefs.getFloat("SOUND"), 0.0f);

        prefs.setFloat("SOUND", 1.0f);
        restart();
        EXPECT_EQ(prefs.getFloat("SOUND"), 1.0f) << "the fresh store is saved normally";
        std::filesystem::remove(file);
    }
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndIsRetried) {
    crease_test::expectWarning("interrupted before the rename; the old file is kept");
    prefs.setInt("SIXES", 4);
    // From here each save stops before its rename, so memory moves on to 5 while the file stays at
    // 4.
    Files::instance().setBeforeRenameHookForTesting([](const std::string&) { return false; });
    {
        crease_test::LogCapture log;
        prefs.setInt("SIXES", 5);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(prefs.getInt("SIXES"), 5) << "the running game keeps the new value";
    // Read straight from the file, since the store would answer from memory.
    EXPECT_EQ(readPlistFile(file).root.dict()->at("SIXES"), PlistValue(4)) << "the old file is whole";
    Files::instance().setBeforeRenameHookForTesting(nullptr);
    // Memory already holds 5, so a setter that skipped unchanged values would leave 4 in the file
    // for good. The hook has to be cleared first, or this save would fail as well.
    prefs.setInt("SIXES", 5);  // the same value again must still reach the file
    restart();
    EXPECT_EQ(prefs.getInt("SIXES"), 5);
}

}  // namespace
