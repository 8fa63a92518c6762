#include "desktop/Script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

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
    EXPECT_EQ(c[4].file, "shots/menu#1.png");
    EXPECT_EQ(c[5].kind, Kind::Quit);
    EXPECT_EQ(c[5].line, 8);
}

TEST(Script, AnEmptyScriptIsFine) {
    std::string error;
    auto script = Script::parse("# nothing yet\n\n", "empty.txt", error);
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
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
}

TEST(Script, LoadReadsAFileAndRefusesAMissingOne) {
    auto dir = std::filesystem::temp_directory_path() / "crease-script-test";
    std::filesystem::create_directories(dir);
    auto path = (dir / "ok.txt").string();
    std::ofstream(path) << "wait 1\nquit\n";

    std::string error;
    auto script = Script::load(path, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->commands().size(), 2u);

    EXPECT_FALSE(Script::load((dir / "missing.txt").string(), error));
    EXPECT_EQ(error, "script " + (dir / "missing.txt").string() + ": cannot be read");
    EXPECT_FALSE(Script::load(dir.string(), error));
    EXPECT_EQ(error, "script " + dir.string() + ": cannot be read");
    std::filesystem::remove_all(dir);
}

}  // namespace
