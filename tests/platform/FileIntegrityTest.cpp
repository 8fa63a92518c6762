// A picture, font or sound cut short or not of its kind is told from its structure, where the
// decoders would take much of it: a JPEG cut short shows grey at its foot, an MP3 cut short
// plays shorter.
#include "engine/platform/FileIntegrity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/TempFolder.h"

namespace {

// Binary mode keeps the bytes as shipped, with no newline translation. A file that cannot be
// opened yields an empty string here, not an error.
std::string shipped(const std::string& name) {
    std::ifstream in(std::string(CREASE_RESOURCE_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileIntegrityTest, AFileCutShortOrOfAnotherKindIsTold) {
    using Check = std::function<std::optional<std::string>(const std::string&)>;
    // The three checks share one signature, so a single table can pair each with its input.
    const Check picture = engine::pictureDamage, font = engine::fontDamage, sound = engine::mp3Damage;
    const std::string png = shipped("bat.png"), jpeg = shipped("gamebg.jpg"), ttf = shipped("fonts/Teko-Regular.ttf"),
                      mp3 = shipped("sounds/six.mp3");
    std::string garbage(mp3.size(), '\0');
    // Fills the buffer with scattered bytes that are the same on each run: char keeps the low
    // eight bits after the shift, so index 0 gives 0x00, index 1 gives 0xBB and index 2 gives
    // 0x77.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 2654435761u) >> 13);
    struct Case {
        const char* name;
        Check check;
        std::string bytes;
        const char* damage;  // empty: whole
    };
    const Case cases[] = {
        {"whole.png", picture, png, ""},
        {"cut.png", picture, png.substr(0, png.size() - 100), "it is cut short"},
        {"whole.jpg", picture, jpeg, ""},
        {"cut.jpg", picture, jpeg.substr(0, jpeg.size() / 2), "it is cut short"},
        {"text.png", picture, "not a picture at all", "it is not a PNG or JPEG picture"},
        {"whole.ttf", font, ttf, ""},
        {"cut.ttf", font, ttf.substr(0, ttf.size() - 1000), "it is cut short"},
        {"png.ttf", font, png, "it is not a TrueType font"},
        {"whole.mp3", sound, mp3, ""},
        {"cut.mp3", sound, mp3.substr(0, mp3.size() - 50), "it is cut short"},
        {"garbage.mp3", sound, garbage, "it is not an MP3"},
        {"empty.mp3", sound, "", "it is not an MP3"},
    };
    crease_test::TempFolder folder;
    // A check answers nullopt for a whole file, which value_or turns into the empty text of the
    // table. The message is compared in full, so rewording one in the engine means changing its
    // row.
    for (const Case& c : cases) {
        folder.write(c.name, c.bytes);
        EXPECT_EQ(c.check(folder.file(c.name)).value_or(""), c.damage) << c.name;
    }
    // A folder can carry a picture's name, so it must get its own reason and not be reported as a
    // damaged picture.
    std::filesystem::create_directory(folder.file("folder.png"));
    EXPECT_EQ(engine::pictureDamage(folder.file("folder.png")), "it is a folder, not a file");
}

}  // namespace
