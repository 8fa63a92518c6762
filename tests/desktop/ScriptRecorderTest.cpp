#include "desktop/ScriptRecorder.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

using Type = engine::InputEvent::Type;

engine::InputEvent event(Type type, engine::Vec2 at = {}, engine::KeyCode key = engine::KeyCode::None,
                         double time = 10.0) {
    engine::InputEvent e;
    e.type = type;
    e.location = at;
    e.key = key;
    e.time = time;
    return e;
}

TEST(ScriptRecorder, WritesTheGamesInputAndFrameTimesAsAScriptThatReadsBack) {
    crease_test::TempFolder folder;
    std::string error;
    auto recorder = ScriptRecorder::create(folder.file("r.txt"), "replay:\n  crease --script r.txt\n", error);
    ASSERT_TRUE(recorder) << error;
    recorder->frame(0.0171234f);
    // Events of the frame that started at 10 s: the first at its start, the others within it.
    recorder->input(event(Type::TouchBegan, {440.123f, 150}), 10.0);
    recorder->input(event(Type::Quit), 10.0);  // the window's life is not the game's input
    recorder->input(event(Type::EnterBackground), 10.0);
    recorder->input(event(Type::TouchMoved, {-5.5f, 731}, engine::KeyCode::None, 10.03125), 10.0);
    recorder->input(event(Type::KeyPressed, {}, engine::KeyCode::Back, 10.0078125), 10.0);
    recorder->frame(1.0f / 15);
    recorder->quit();
    EXPECT_FALSE(recorder->failed());

    const std::string text = folder.read("r.txt");
    EXPECT_EQ(text.rfind("# replay:\n#   crease --script r.txt\n", 0), 0u) << text;
    auto script = Script::parse(text, "r.txt", error);
    ASSERT_TRUE(script) << error;
    using Kind = ScriptCommand::Kind;
    const auto& c = script->commands();
    ASSERT_EQ(c.size(), 6u) << text;
    EXPECT_EQ(c[0].kind, Kind::Frame);
    EXPECT_EQ(float(c[0].seconds), 0.0171234f);
    EXPECT_EQ(c[1].event.type, Type::TouchBegan);
    EXPECT_EQ(c[1].event.location, engine::Vec2(440.123f, 150));
    EXPECT_EQ(c[1].at, 0.0);
    EXPECT_EQ(c[2].event.type, Type::TouchMoved);
    EXPECT_EQ(c[2].event.location, engine::Vec2(-5.5f, 731));
    EXPECT_EQ(c[2].at, 0.03125);
    EXPECT_EQ(c[3].kind, Kind::Key);
    EXPECT_EQ(c[3].event.key, engine::KeyCode::Back);
    EXPECT_EQ(c[3].at, 0.0078125);
    EXPECT_NE(text.find("touch down 440.123 150\n"), std::string::npos) << "an event at its frame's start says so";
    EXPECT_EQ(float(c[4].seconds), 1.0f / 15);
    EXPECT_EQ(c[5].kind, Kind::Quit);
}

// Frames of one length with no input between them are one line, and every key is named; after
// any frame the file, its last line grown in place, reads as every frame so far (a crash
// leaves a script that replays up to it).
TEST(ScriptRecorder, WritesRunsOfEqualFramesAsOneLineAndNamesEveryKey) {
    crease_test::TempFolder folder;
    std::string error;
    auto recorder = ScriptRecorder::create(folder.file("r.txt"), "", error);
    ASSERT_TRUE(recorder) << error;
    const float step = 1.0f / 60;
    int frames = 0;
    auto frame = [&](float seconds) {
        recorder->frame(seconds);
        ++frames;
        auto script = Script::parse(folder.read("r.txt"), "r.txt", error);
        ASSERT_TRUE(script) << error;
        int read = 0;
        for (const ScriptCommand& c : script->commands())
            if (c.kind == ScriptCommand::Kind::Frame) read += int(c.frames);
        EXPECT_EQ(read, frames);
    };
    for (int i = 0; i < 12; ++i) frame(step);
    for (engine::KeyCode key : {engine::KeyCode::Pause, engine::KeyCode::Left, engine::KeyCode::Right,
                                engine::KeyCode::Menu, engine::KeyCode::None})
        recorder->input(event(Type::KeyPressed, {}, key), 10.0);
    frame(step);
    frame(step);
    frame(1.0f / 15);
    frame(step);
    recorder->quit();
    EXPECT_FALSE(recorder->failed());
    EXPECT_EQ(recorder->stoppedAt(), "");
    EXPECT_EQ(folder.read("r.txt"),
              "frames 12 0.016666668\n"
              "key down pause\nkey down left\nkey down right\nkey down menu\n"  // no key is no key
              "frames 2 0.016666668\nframe 0.06666667\nframe 0.016666668\nquit\n");
}

// A session longer than a script may last is written up to there and quits, so it replays.
TEST(ScriptRecorder, ASessionPastOneDayOfGameTimeEndsItsScriptThere) {
    crease_test::TempFolder folder;
    std::string error;
    auto recorder = ScriptRecorder::create(folder.file("r.txt"), "", error);
    ASSERT_TRUE(recorder) << error;
    const float longest = float(kLongestFrame);
    const int day = int(Script::kLongestSeconds / longest);
    for (int i = 0; i < day + 100; ++i) recorder->frame(longest);
    recorder->input(event(Type::TouchBegan, {1, 2}), 10.0);
    recorder->quit();
    EXPECT_FALSE(recorder->failed());
    EXPECT_EQ(recorder->stoppedAt(), "one day of game time");
    const std::string text = folder.read("r.txt");
    auto script = Script::parse(text, "r.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands().size(), 2u) << text;
    EXPECT_GT(script->commands()[0].frames, std::uint32_t(day - 100));
    EXPECT_EQ(script->commands()[1].kind, ScriptCommand::Kind::Quit);
}

TEST(ScriptRecorder, AFileThatCannotBeWrittenIsReported) {
    std::string error;
    EXPECT_FALSE(ScriptRecorder::create("/no/such/folder/r.txt", "", error));
    EXPECT_EQ(error, "--record: cannot write /no/such/folder/r.txt");
    // A full disk: the comment cannot be written, or a later frame cannot.
    EXPECT_FALSE(ScriptRecorder::create("/dev/full", "a comment", error));
    // An empty note lets create() succeed here. One frame() is enough for failed() to turn true,
    // without waiting for the recorder to close.
    auto recorder = ScriptRecorder::create("/dev/full", "", error);
    ASSERT_TRUE(recorder) << error;
    recorder->frame(0.016f);
    EXPECT_TRUE(recorder->failed());
}

}  // namespace
