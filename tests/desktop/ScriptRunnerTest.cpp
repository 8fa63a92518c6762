#include "desktop/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Runs the script at a fixed frame length and writes what reached the game, one line per
// event: "frame: what".
std::vector<std::string> play(const std::string& text, double frameLength, int frames) {
    std::string error;
    auto script = Script::parse(text, "t.txt", error);
    EXPECT_TRUE(script) << error;
    std::vector<std::string> out;
    int frame = 0;
    auto say = [&](const std::string& what) { out.push_back(std::to_string(frame) + ": " + what); };
    ScriptRunner runner(*script, {[&](const engine::InputEvent& e) {
                                      using T = engine::InputEvent::Type;
                                      std::ostringstream s;
                                      switch (e.type) {
                                          case T::TouchBegan: s << "down "; break;
                                          case T::TouchMoved: s << "move "; break;
                                          case T::TouchEnded: s << "up "; break;
                                          case T::TouchCancelled: s << "cancel "; break;
                                          case T::KeyPressed: s << "key down"; break;
                                          case T::KeyReleased: s << "key up"; break;
                                          default: s << "other"; break;
                                      }
                                      if (e.type == T::KeyPressed || e.type == T::KeyReleased)
                                          s << (e.key == engine::KeyCode::Back    ? " back"
                                                : e.key == engine::KeyCode::Left  ? " left"
                                                : e.key == engine::KeyCode::Right ? " right"
                                                                                  : " ?");
                                      else
                                          s << e.location.x << "," << e.location.y;
                                      say(s.str());
                                  },
                                  [&](const std::string& file) { say("shot " + file); }, [&] { say("quit"); }});
    double now = 0;
    for (; frame < frames && !runner.finished(); ++frame) {
        runner.frame(now, frameLength);
        std::optional<double> length = runner.frameLength();
        if (length) say("lasts " + std::to_string(*length));
        now += length.value_or(frameLength);
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(ScriptRunner, TapsAndKeysTakeAFrameEachAndWaitsCountGameTime) {
    EXPECT_EQ(play("tap 10 20\ntap 30 40\nback\nwait 1\nscreenshot a.png\ntap 1 2\nquit\n", 1.0 / 60, 200),
              (Lines{"0: down 10,20", "1: up 10,20", "2: down 30,40", "3: up 30,40", "4: key down back",
                     "4: key up back", "65: shot a.png", "66: down 1,2", "67: up 1,2", "68: quit"}));
    // The same wait at a slower frame rate covers fewer frames but the same time.
    EXPECT_EQ(play("wait 0.5\ntap 5 5\n", 1.0 / 30, 100), (Lines{"15: down 5,5", "16: up 5,5"}));
    // A screenshot first takes the very first frame; nothing else acts before it is drawn.
    EXPECT_EQ(play("screenshot first.png\nwait 0\nquit\n", 1.0 / 60, 10), (Lines{"0: shot first.png", "1: quit"}));
    EXPECT_EQ(play("screenshot a.png\nback\nscreenshot b.png\nscreenshot c.png\n", 1.0 / 60, 10),
              (Lines{"0: shot a.png", "1: key down back", "1: key up back", "2: shot b.png", "3: shot c.png"}));
}

// A recorded session: the events of a frame reach the game together, and each frame lasts
// what the script says, whatever the main loop's own frame length.
TEST(ScriptRunner, FrameCommandsEndTheFrameAndSetItsLength) {
    EXPECT_EQ(play("touch down 10 20\nkey down back\nframe 0.02\n"
                   "frame 0.05\n"
                   "touch move 30 40\ntouch cancel 30 40\nkey up back\nframe 0\n"
                   "wait 0.06\ntap 1 2\n",
                   1.0 / 60, 100),
              (Lines{"0: down 10,20", "0: key down back", "0: lasts 0.020000", "1: lasts 0.050000", "2: move 30,40",
                     "2: cancel 30,40", "2: key up back", "2: lasts 0.000000",
                     // The wait starts at 0.07 s; from then on frames are 1/60 s again.
                     "7: down 1,2", "8: up 1,2"}));
}

// A run of frames lasts one frame each; a turn of the wheel is the arrow key's tap.
TEST(ScriptRunner, ARunOfFramesIsThatManyFramesAndAWheelTurnIsAnArrowTap) {
    EXPECT_EQ(
        play("frames 3 0.02\nwheel up\nframes 1 0.05\nwheel down\nframe 0\n", 1.0 / 60, 100),
        (Lines{"0: lasts 0.020000", "1: lasts 0.020000", "2: lasts 0.020000", "3: key down left", "3: key up left",
               "4: lasts 0.050000", "5: key down right", "5: key up right", "6: lasts 0.000000"}));
}

TEST(ScriptRunner, DragsMoveAlongTheLineByTimeAndEndAtTheEndPoint) {
    EXPECT_EQ(play("drag 0 0 100 40 0.1\n", 1.0 / 40, 20), (Lines{"0: down 0,0", "1: move 25,10", "2: move 50,20",
                                                                  "3: move 75,30", "4: move 100,40", "5: up 100,40"}));
    EXPECT_EQ(play("drag 10 10 20 20 0\ntap 1 1\n", 1.0 / 60, 20),
              (Lines{"0: down 10,10", "1: move 20,20", "2: up 20,20", "3: down 1,1", "4: up 1,1"}));
}

}  // namespace
