/*
 * Tests the script language in both directions: text is parsed into commands, commands are
 * formatted back into lines, and files are loaded under a size limit. A successful parse is
 * checked through the commands it yields, a failed one through its exact error string, so
 * rewording a message means changing the table here. Limits are tried on both sides: the longest
 * frame, one day of game time, the largest file. The round-trip tests matter most for replays,
 * since a recorded number that came back slightly different would make the replay drift from its
 * session.
 */
#include "desktop/Script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    std::string error;
    auto script = Script::parse(
        "# a quick match from the menu\n"
        "\n"
        "wait 3.5\n"
        "   tap 640 120   # the quick match tile\r\n"
        "drag 0 0 1280 720 0.25\n"
        "back\n"
        "screenshot shots/menu#1.png\n"
        "quit\n",
        "demo.txt", error);
    // ASSERT ends the test on a failed parse. The lines after it dereference the result and index
    // its commands, which EXPECT would still let run.
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 3.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].from, engine::Vec2(640, 120));
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].from, engine::Vec2(0, 0));
    EXPECT_EQ(c[2].to, engine::Vec2(1280, 720));
    EXPECT_DOUBLE_EQ(c[2].seconds, 0.25);
    EXPECT_EQ(c[3].kind, Kind::Back);
    EXPECT_EQ(c[4].kind, Kind::Screenshot);
    // A '#' inside a word belongs to the word; the one after spaces on the tap line opened a
    // comment instead.
    EXPECT_EQ(c[4].file, "shots/menu#1.png");
    EXPECT_EQ(c[5].kind, Kind::Quit);
    EXPECT_EQ(c[5].line, 8);
}

TEST(Script, WaitsAndDragsMayFillExactlyOneDay) {
    std::string error;
    // 86000 + 399.5 + 0.5 is exactly 86400 s, so the limit itself is allowed. These values have
    // exact binary forms, so no rounding blurs the edge.
    auto script = Script::parse("wait 86000\ndrag 0 0 10 10 399.5\nwait 0.5\n", "day.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->commands().size(), 3u);
}

TEST(Script, AnEmptyScriptIsFine) {
    std::string error;
    auto script = Script::parse("# nothing yet\n\n", "empty.txt", error);
    // A script without commands is a success with an empty list, distinct from the empty result of
    // a failed parse.
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->commands().empty());
}

TEST(Script, ABadLineIsReportedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\ntapp 1 2\n", "script s.txt:2: unknown command 'tapp'"},
        {"TAP 1 2\n", "script s.txt:1: unknown command 'TAP'"},
        {"tap 1\n", "script s.txt:1: expected 'tap X Y'"},
        {"tap 1 2 3\n", "script s.txt:1: expected 'tap X Y'"},
        {"wait\n", "script s.txt:1: expected 'wait SECONDS'"},
        {"drag 1 2 3 4\n", "script s.txt:1: expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"back now\n", "script s.txt:1: expected 'back'"},
        {"screenshot\n", "script s.txt:1: expected 'screenshot FILE'"},
        {"screenshot my shot.png\n", "script s.txt:1: expected 'screenshot FILE'"},
        {"quit 0\n", "script s.txt:1: expected 'quit'"},
        {"wait soon\n", "script s.txt:1: 'soon' is not a number"},
        {"wait 1.5s\n", "script s.txt:1: '1.5s' is not a number"},
        {"wait inf\n", "script s.txt:1: 'inf' is not a number"},
        {"wait -1\n", "script s.txt:1: a time cannot be negative"},
        {"drag 0 0 10 10 -0.5\n", "script s.txt:1: a time cannot be negative"},
        {"tap 1281 10\n", "script s.txt:1: x 1281 is off the screen (0..1280)"},
        {"tap 10 -1\n", "script s.txt:1: y -1 is off the screen (0..720)"},
        {"\n\n\ndrag 0 0 10 721 1\n", "script s.txt:4: y 721 is off the screen (0..720)"},
        {"wait 86400.5\n", "script s.txt:1: the script would run past one day of game time (86400 s)"},
        {"wait 86000\ntap 1 1\ndrag 0 0 10 10 400.5\n",
         "script s.txt:3: the script would run past one day of game time (86400 s)"},
        {"frame\n", "script s.txt:1: expected 'frame SECONDS'"},
        {"frame 0.07\n", "script s.txt:1: a frame lasts at most 1/15 s (0.06666667)"},
        {"frame -0.01\n", "script s.txt:1: a time cannot be negative"},
        {"touch press 1 2\n", "script s.txt:1: expected 'touch down|move|up|cancel X Y [AT]'"},
        {"touch down 1 2 3 4\n", "script s.txt:1: expected 'touch down|move|up|cancel X Y [AT]'"},
        {"touch down 1 2 0.07\n",
         "script s.txt:1: an event happens within its frame, 0 to 1/15 s after its start (0.07)"},
        {"touch down 1 2 -0.001\n",
         "script s.txt:1: an event happens within its frame, 0 to 1/15 s after its start (-0.001)"},
        {"key up back soon\n", "script s.txt:1: 'soon' is not a number"},
        {"touch up 1 y\n", "script s.txt:1: 'y' is not a number"},
        {"touch down 1281 2\n", "script s.txt:1: x 1281 is off the screen (0..1280)"},
        {"key down escape\n", "script s.txt:1: expected 'key down|up back|menu|enter|space|pause|left|right [AT]'"},
        {"key hold back\n", "script s.txt:1: expected 'key down|up back|menu|enter|space|pause|left|right [AT]'"},
        {"key down ?\n", "script s.txt:1: expected 'key down|up back|menu|enter|space|pause|left|right [AT]'"},
        {"frames 2\n", "script s.txt:1: expected 'frames N SECONDS'"},
        {"frames 0 0.01\n", "script s.txt:1: '0' is not a number of frames (1 or more)"},
        {"frames -3 0.01\n", "script s.txt:1: '-3' is not a number of frames (1 or more)"},
        {"frames 2.5 0.01\n", "script s.txt:1: '2.5' is not a number of frames (1 or more)"},
        {"frames 99999999999 0.01\n", "script s.txt:1: '99999999999' is not a number of frames (1 or more)"},
        {"frames 3 0.1\n", "script s.txt:1: a frame lasts at most 1/15 s (0.06666667)"},
        {"frames 1296001 0.06666667\n", "script s.txt:1: the script would run past one day of game time (86400 s)"},
        {"wheel\n", "script s.txt:1: expected 'wheel up|down'"},
        {"wheel left\n", "script s.txt:1: expected 'wheel up|down'"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by the previous case cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
}

// What --record writes: a session frame by frame, each touch and key as the game got it.
TEST(Script, ReadsASessionFrameByFrame) {
    std::string error;
    auto script = Script::parse(
        "frame 0.016666668\n"
        "touch down 440 150\n"
        "touch move 1300.5 -20\n"       // a finger that is down may leave the screen
        "touch up 1300.5 -20 0.0125\n"  // 12.5 ms into its frame
        "touch cancel 0 720\n"
        "key down back\n"
        "key up space 0.06666667\n"
        "frame 0.06666667\n"
        "frame 0\n",
        "session.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 9u);
    using Type = engine::InputEvent::Type;
    EXPECT_EQ(c[0].kind, Kind::Frame);
    // The text holds just enough digits to name one float. Read as a double, 0.016666668 differs
    // from 1.0f / 60, so the comparison has to narrow it first.
    EXPECT_EQ(float(c[0].seconds), 1.0f / 60);
    EXPECT_EQ(c[1].kind, Kind::Touch);
    EXPECT_EQ(c[1].event.type, Type::TouchBegan);
    EXPECT_EQ(c[1].event.location, engine::Vec2(440, 150));
    EXPECT_EQ(c[2].event.type, Type::TouchMoved);
    EXPECT_EQ(c[2].event.location, engine::Vec2(1300.5f, -20));
    EXPECT_EQ(c[1].at, 0.0) << "at the frame's start";
    EXPECT_EQ(c[3].event.type, Type::TouchEnded);
    EXPECT_EQ(c[3].at, 0.0125);
    EXPECT_EQ(c[4].event.type, Type::TouchCancelled);
    EXPECT_EQ(c[5].kind, Kind::Key);
    EXPECT_EQ(c[5].event.type, Type::KeyPressed);
    EXPECT_EQ(c[5].event.key, engine::KeyCode::Back);
    EXPECT_EQ(c[6].event.type, Type::KeyReleased);
    EXPECT_EQ(c[6].event.key, engine::KeyCode::Space);
    // As written this is slightly more than 1/15, yet it must be accepted, because it is how the
    // longest frame's float is spelled.
    EXPECT_EQ(c[6].at, 0.06666667);
    EXPECT_EQ(float(c[7].seconds), float(kLongestFrame)) << "the longest frame the loop runs";
    EXPECT_EQ(c[8].seconds, 0.0);
}

TEST(Script, EveryCommandIsWrittenAsTheLineItIsReadFrom) {
    // The text has to be in the exact form the formatter writes: single spaces, the fewest digits,
    // no comments, and no AT for an event at its frame's start. Points need only float digits
    // (462.22223), while an AT keeps those of a double (0.004166666666666667).
    const std::string text =
        "wait 3.5\ntap 640 120.25\ndrag 0 0 1280 720 0.25\nback\nscreenshot shots/a.png\nquit\n"
        "frame 0.016666668\ntouch down 462.22223 150\ntouch move -3 800\ntouch up 1 2 0.004166666666666667\n"
        "touch cancel 3 4\nkey down back\nkey up menu 0.0125\nkey down enter\nkey up space\n"
        "key down pause\nkey up left\nkey down right\nframes 2 0.016666668\nframes 75600 0\nwheel up\nwheel down\n";
    std::string error;
    auto script = Script::parse(text, "all.txt", error);
    ASSERT_TRUE(script) << error;
    std::string written;
    // The formatter returns a line without its newline, so the caller adds it.
    for (const ScriptCommand& c : script->commands()) written += Script::format(c) + "\n";
    EXPECT_EQ(written, text);
}

// A replay ticks by the very float the recorded session ticked by, and touches the very point.
TEST(Script, FrameLengthsAndPointsComeBackAsTheSameFloats) {
    std::uint32_t longest = 0;
    const float limit = float(kLongestFrame);
    std::memcpy(&longest, &limit, sizeof longest);
    // Bit patterns of non-negative floats sort like the floats themselves, so counting from 0 up
    // to the limit's pattern walks from 0 s to 1/15 s, tiny denormals included. The odd step
    // varies the low mantissa bits and leaves about 103,500 values to try.
    for (std::uint32_t bits = 0; bits <= longest; bits += 9973) {
        float seconds = 0;
        std::memcpy(&seconds, &bits, sizeof seconds);
        ScriptCommand frame;
        frame.kind = Kind::Frame;
        frame.seconds = seconds;
        ScriptCommand touch;
        touch.kind = Kind::Touch;
        touch.event.type = engine::InputEvent::Type::TouchMoved;
        // Spreads the points over the screen: x goes from 0 to 19200/15 = 1280 while y falls from
        // 720 to 0. A move is used because it may lie off the screen, so rounding at an edge
        // cannot fail the parse.
        touch.event.location = {seconds * 19200, 720 - seconds * 10800};
        std::string error;
        // The second line has no newline, so this also covers a last line ended by the end of the
        // text.
        auto script = Script::parse(Script::format(frame) + "\n" + Script::format(touch), "f.txt", error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(float(script->commands()[0].seconds), seconds) << Script::format(frame);
        ASSERT_EQ(script->commands()[1].event.location, touch.event.location) << Script::format(touch);
    }
}

TEST(Script, LoadReadsAFileAndRefusesAMissingOne) {
    crease_test::TempFolder folder("crease-script-test");
    const std::filesystem::path dir = folder.path();
    auto path = (dir / "ok.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path) << "wait 1\nquit\n";

    std::string error;
    auto script = Script::load(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->commands().size(), 2u);

    EXPECT_FALSE(Script::load((dir / "missing.txt").string(), error));
    EXPECT_EQ(error, "script " + (dir / "missing.txt").string() + ": cannot be read");
    // A folder exists and may even open as a stream on some platforms, but it must fail with the
    // same message as a missing file.
    EXPECT_FALSE(Script::load(folder.path(), error));
    EXPECT_EQ(error, "script " + folder.path() + ": cannot be read");

    // Comment lines up to exactly 32 MB are read; one byte more is refused unparsed.
    std::string full = "quit\n";
    const std::string comment = "# " + std::string(61, '.') + "\n";
    while (full.size() + comment.size() <= Script::kLargestFile) full += comment;
    // Each comment line is 2 + 61 + 1 = 64 bytes and "quit" takes 5, so with a limit divisible by
    // 64 the loop stops 59 bytes short: 58 '#' and a newline fill it. If the line lengths change,
    // at least one byte must remain, or the unsigned subtraction wraps.
    full += std::string(Script::kLargestFile - full.size() - 1, '#') + "\n";
    ASSERT_EQ(full.size(), Script::kLargestFile);
    const auto large = (dir / "large.txt").string();
    // Binary mode keeps each newline at one byte, so the size on disk equals the string's.
    std::ofstream(large, std::ios::binary) << full;
    ASSERT_TRUE(Script::load(large, error)) << error;
    // Opening again truncates the file, so it is rewritten whole with one extra byte.
    std::ofstream(large, std::ios::binary) << full << "\n";
    EXPECT_FALSE(Script::load(large, error));
    EXPECT_EQ(error, "script " + large + ": larger than 32 MB");
}

}  // namespace
