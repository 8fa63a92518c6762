// Runs of the real crease program, on the offscreen video driver and the dummy sound driver.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "tests/desktop/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

using programtest::ProgramRun;
using programtest::slurp;

// Adds input files to the folder fixture. The program is started from inside dir_, so a bare name
// such as shot.png means the same file to the program and to the test.
class ProgramTest : public programtest::ProgramFolderTest {
protected:
    ProgramTest() : ProgramFolderTest("crease-program-") {}

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // later run starts the program. A file of that name is replaced.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
};

TEST_F(ProgramTest, AWindowedRunWritesARealScreenshotAndInstallsTheGame) {
    // Without --headless the run takes the windowed path, here on the offscreen driver, and has to
    // end by itself after the picture at one second.
    ProgramRun r = run("--screenshot shot.png --at 1.0 --data-dir fresh --seed 3");
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* shot = IMG_Load((dir_ / "shot.png").c_str());
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    // The conversion gives four bytes to a pixel whatever format the PNG was loaded in, so the
    // loop below can read each as one Uint32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    // Every fourth pixel both ways gives 320 by 180 samples. pitch counts bytes, hence its
    // division by 4 when indexing Uint32 values.
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x]);
    EXPECT_GT(colours.size(), 1u) << "the picture is one flat colour";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // The game really launched: the first run installed its documents and preferences.
    for (const char* f :
         {"Schedule.plist", "Team.plist", "TeamNames.plist", "Bowling.plist", "MatchList.plist", "preferences.plist"})
        EXPECT_TRUE(fs::exists(dir_ / "fresh" / f)) << f;
}

TEST_F(ProgramTest, BadCommandLinesAndScriptsExitTwoAndLeaveTheDataFolderAlone) {
    write("typo.txt", "wait 1\ntap 100\n");
    write("escape.txt", "\x1b[2J\xff\n");
    write("file-not-folder", "keep me");
    write("shots.txt", "wait 1\nscreenshot a.png\n");
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--bogus", "crease: unknown option '--bogus' (try --help)"},
        {"--seed many", "crease: --seed: 'many' is not a whole number from 0 to 18446744073709551615"},
        {"--at 2", "crease: --at needs --screenshot"},
        {"--headless", "crease: --headless needs --script or --autoplay"},
        {"--headless --screenshot s.png",
         "crease: --screenshot needs a window: --headless draws nothing (SDL_VIDEODRIVER=offscreen draws without a "
         "display)"},
        {"--headless --script shots.txt",
         "crease: script shots.txt:2: a screenshot needs a window: --headless draws nothing (SDL_VIDEODRIVER=offscreen "
         "draws without a display)"},
        {"--script missing.txt", "crease: script missing.txt: cannot be read"},
        {"--script typo.txt", "crease: script typo.txt:2: expected 'tap X Y'"},
        {"--script escape.txt", "crease: script escape.txt:1: unknown command '\\x1b[2J\\xff'"},
        {"--seed \"$(printf '\\t7')\"",
         "crease: --seed: '\\x097' is not a whole number from 0 to 18446744073709551615"},
        {"--resources nowhere", "crease: --resources: 'nowhere' is not a folder"},
        {"--screenshot s.png --record no/such/folder/r.txt", "crease: --record: cannot write no/such/folder/r.txt"},
    };
    for (const Case& c : cases) {
        ProgramRun r = run(c.args + " --data-dir data");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err, c.message + "\n") << c.args;
        EXPECT_FALSE(fs::exists(dir_ / "data")) << c.args;
    }
    ProgramRun r = run("--screenshot s.png --data-dir file-not-folder");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is a file, not a folder"), std::string::npos) << r.err;
    EXPECT_EQ(slurp(dir_ / "file-not-folder"), "keep me");
}

// Before, a missing Team.plist played a match between nameless teams, and a picture cut short
// was drawn grey at its foot.
TEST_F(ProgramTest, AMissingOrDamagedResourceStopsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* name;
        bool cut;  // else missing
        const char* said;
    };
    const Case cases[] = {
        {"gamebg.jpg", false, "missing resource \"gamebg.jpg\" in RES/"},
        {"Team.plist", false, "missing resource \"Team.plist\" in RES/"},
        {"gamebg.jpg", true, "damaged resource \"gamebg.jpg\" in RES/: it is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "res");
        fs::create_directories(dir_ / "res");
        for (const auto& entry : fs::directory_iterator(CREASE_RESOURCE_DIR))
            if (entry.path().filename() != c.name)
                fs::create_symlink(entry.path(), dir_ / "res" / entry.path().filename());
        if (c.cut) {
            const std::string bytes = slurp(fs::path(CREASE_RESOURCE_DIR) / c.name);
            std::ofstream(dir_ / "res" / c.name, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        }
        ProgramRun r = run("--headless --autoplay quick --resources res --data-dir data");
        EXPECT_EQ(r.status, 1);
        std::string said = c.said;
        said.replace(said.find("RES"), 3, (dir_ / "res").string());
        EXPECT_EQ(r.err, "crease: " + said + "\n");
        EXPECT_FALSE(fs::exists(dir_ / "data"));
    }
}

// A FIFO waits for a writer for ever when opened as a file: in place of a document, the
// preferences or a resource it must be refused, and the game go on without it.
TEST_F(ProgramTest, AFifoOrAFolderInAFilesPlaceIsRefusedNeverWaitedOn) {
    ASSERT_EQ(run("--screenshot s.png --data-dir data").status, 0);
    fs::remove(dir_ / "data" / "Team.plist");
    fs::remove(dir_ / "data" / "preferences.plist");
    fs::remove(dir_ / "data" / "MatchList.plist");
    ASSERT_EQ(::mkfifo((dir_ / "data" / "Team.plist").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir_ / "data" / "preferences.plist").c_str(), 0644), 0);
    fs::create_directory(dir_ / "data" / "MatchList.plist");
    fs::create_directories(dir_ / "res");
    for (const auto& entry : fs::directory_iterator(CREASE_RESOURCE_DIR))
        if (entry.path().filename() != "sounds")
            fs::create_symlink(entry.path(), dir_ / "res" / entry.path().filename());
    fs::create_directories(dir_ / "res" / "sounds");
    for (const auto& entry : fs::directory_iterator(fs::path(CREASE_RESOURCE_DIR) / "sounds"))
        if (entry.path().filename() != "click.mp3" && entry.path().filename() != "Gamebgmusic.mp3")
            fs::create_symlink(entry.path(), dir_ / "res" / "sounds" / entry.path().filename());
    // The click is decoded on a worker the exit waits for; the music is played at once.
    ASSERT_EQ(::mkfifo((dir_ / "res" / "sounds" / "click.mp3").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir_ / "res" / "sounds" / "Gamebgmusic.mp3").c_str(), 0644), 0);

    // In a window, so that the sounds are opened too; timeout(1) stands between a hang and the test.
    ProgramRun r = run("--screenshot s.png --at 0.5 --resources res --data-dir data", "timeout 60");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Team.plist: is not a regular file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("MatchList.plist: is a folder, not a file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Gamebgmusic.mp3 as music: is not a regular file"), std::string::npos) << r.err;
    for (const char* name : {"Team.plist", "preferences.plist", "MatchList.plist"}) {
        EXPECT_TRUE(fs::is_regular_file(dir_ / "data" / name)) << name;
        EXPECT_TRUE(fs::exists(dir_ / "data" / (std::string(name) + ".corrupt"))) << name;
    }
}

// A second program on a folder in play would tidy away the first one's save in progress and
// then save over it. The first one's lock goes with it, however it ends.
TEST_F(ProgramTest, OneProgramAtATimePlaysOnADataFolder) {
    fs::create_directories(dir_ / "data");
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // Plays for a minute or more, however fast the machine.
        if (::chdir(dir_.c_str()) == 0 && std::freopen("first-err.txt", "w", stderr) &&
            std::freopen("first-out.txt", "w", stdout))
            ::execl(CREASE_PROGRAM, CREASE_PROGRAM, "--headless", "--autoplay", "practice", "--balls", "100000",
                    "--data-dir", "data", nullptr);
        ::_exit(127);
    }
    // Taken once the first one is under way.
    auto held = [&] {
        const int fd = ::open((dir_ / "data" / ".lock").c_str(), O_RDONLY | O_CLOEXEC);
        const bool busy = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) ::close(fd);
        return busy;
    };
    for (int i = 0; i < 600 && !held(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(held()) << slurp(dir_ / "first-err.txt");

    ProgramRun second = run("--screenshot s.png --data-dir data");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "crease: Crease is already running on this data folder\n");
    EXPECT_FALSE(fs::exists(dir_ / "s.png"));

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    ProgramRun third = run("--screenshot s.png --data-dir data");
    EXPECT_EQ(third.status, 0) << third.err;
}

TEST_F(ProgramTest, HelpAndVersionPrintAndExitZero) {
    ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: crease [options]\n", 0), 0u);
    EXPECT_NE(help.out.find("--autoplay MODE"), std::string::npos);
    EXPECT_EQ(help.err, "");
    ProgramRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("crease ", 0), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST_F(ProgramTest, AScriptRunsToItsEndAndTakesItsScreenshots) {
    write("menu.txt",
          "wait 0.5\n"
          "screenshot early.png\n"
          "wait 4\n"
          "tap 640 360\n"
          "back\n"
          "screenshot late.png\n");
    ProgramRun r = run("--script menu.txt --seed 9 --data-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "early.png"));
    EXPECT_TRUE(fs::exists(dir_ / "late.png"));
    EXPECT_NE(slurp(dir_ / "early.png"), slurp(dir_ / "late.png"));
    EXPECT_TRUE(fs::exists(dir_ / "data" / "Team.plist"));
}

// A window nobody sees runs fixed frames, as fast as the machine allows: a screenshot some way
// into the game shows the same frame every run, and with nothing to do the window closes.
TEST_F(ProgramTest, AnOffscreenWindowRunsFixedFramesAndClosesWhenItsWorkIsDone) {
    for (const char* shot : {"a.png", "b.png"}) {
        ProgramRun r = run("--screenshot " + std::string(shot) + " --at 12 --seed 3 --data-dir data");
        ASSERT_EQ(r.status, 0) << r.err;
    }
    EXPECT_EQ(slurp(dir_ / "a.png"), slurp(dir_ / "b.png"));
    EXPECT_EQ(run("--data-dir data").status, 0);
}

TEST_F(ProgramTest, AScriptScreenshotShowsWhatTheCommandsBeforeItDidEvenRightBeforeQuit) {
    // On the still menu: b is taken just before the back key opens the exit dialog, c after.
    write("order.txt",
          "wait 4\n"
          "screenshot a.png\n"
          "wait 0.2\n"
          "screenshot b.png\n"
          "back\n"
          "wait 0.2\n"
          "screenshot c.png\n"
          "quit\n");
    ProgramRun r = run("--script order.txt --seed 4 --data-dir data");
    ASSERT_EQ(r.status, 0) << r.err;
    // Nothing but quit follows this screenshot, so the program must still draw and save the frame
    // before it leaves.
    ASSERT_TRUE(fs::exists(dir_ / "c.png")) << "the screenshot before quit";
    EXPECT_EQ(slurp(dir_ / "b.png"), slurp(dir_ / "a.png")) << "b shows the exit dialog";
    // This gives the comparison above its weight: if the back key changed nothing on screen, a and
    // b would match whatever the order of commands.
    EXPECT_NE(slurp(dir_ / "c.png"), slurp(dir_ / "b.png"));
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    write("shot.txt", "screenshot no/such/folder/t.png\nquit\n");
    for (const char* args : {"--screenshot no/such/folder/s.png", "--script shot.txt"}) {
        ProgramRun r = run(std::string(args) + " --data-dir data");
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.err.find("crease: cannot write the screenshot no/such/folder/"), std::string::npos) << r.err;
    }
}

// Every file in the folder, by name, with what it holds.
std::map<std::string, std::string> contents(const fs::path& folder) {
    // Names relative to the folder let two folders in different places be compared. Maps are equal
    // only when names and bytes agree, so a missing, extra or changed file shows.
    std::map<std::string, std::string> files;
    // Subfolders are searched but not listed, so an empty one makes no difference. A folder that
    // does not exist throws, which fails the test.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = slurp(entry.path());
    return files;
}

// A bug report is a seed and a script: a session the built-in player plays, recorded, replays
// with nobody playing to the same device calls and the same saved game; a whole World Cup
// career too, to the trophy, its equal frames written a run to a line.
TEST_F(ProgramTest, ARecordedSessionReplaysToTheSamePrintedLinesAndSavedGame) {
    struct Case {
        const char* play;
        const char* finished;
    };
    const Case cases[] = {
        {"--autoplay quick", "result: "},
        {"--autoplay worldcup --skill 1", "world cup won by "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        fs::remove_all(dir_ / "played");
        fs::remove_all(dir_ / "replayed");
        ProgramRun played = run("--headless --seed 7 " + std::string(c.play) + " --data-dir played --record match.txt");
        ASSERT_EQ(played.status, 0) << played.err;
        ASSERT_NE(played.out.find(c.finished), std::string::npos) << "played to its end";
        const std::string recorded = slurp(dir_ / "match.txt");
        EXPECT_NE(recorded.find("#   crease --seed 7 --data-dir COPY --script match.txt\n"), std::string::npos)
            << recorded.substr(0, 400);
        EXPECT_NE(recorded.find("\nframes "), std::string::npos);

        ProgramRun replayed = run("--headless --seed 7 --script match.txt --data-dir replayed");
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        EXPECT_FALSE(played.err.empty());
        EXPECT_EQ(replayed.err, played.err);
        EXPECT_EQ(contents(dir_ / "replayed"), contents(dir_ / "played"));
    }
}

// Replaying a recording while recording again writes the same frames and input: the frame
// lengths a window ran at (here uneven, one clamped at the longest) and where in its frame each
// event happened come back exactly.
TEST_F(ProgramTest, AReplayIsRecordedFrameForFrameAsTheSessionWas) {
    const std::string session =
        "frame 0.016\nframe 0.0201\ntouch down 640 360 0.0078125\nframe 0.0123\n"
        "touch move 700.25 300\ntouch move 1400 -20 0.0625\nframe 0.06666667\n"
        "touch up 1400 -20\nkey down back 0.00048828125\nframe 0.001\nkey up back\nframe 0\n"
        "frames 5 0.016666668\nkey down pause\nkey up pause\nkey down right\nframes 2 0.02\n";
    write("session.txt", session);
    ProgramRun r = run("--headless --seed 5 --script session.txt --data-dir data --record again.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string again;
    std::istringstream lines(slurp(dir_ / "again.txt"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind('#', 0) != 0) again += line + "\n";
    EXPECT_EQ(again, session + "quit\n");
}

TEST_F(ProgramTest, TheWritableFolderDefaultsToTheUsersDataHome) {
    struct Case {
        std::string env;
        fs::path folder;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME=" + (dir_ / "xdg").string(), dir_ / "xdg" / "crease"},
        {"-u XDG_DATA_HOME HOME=" + (dir_ / "home").string(), dir_ / "home" / ".local" / "share" / "crease"},
        {"XDG_DATA_HOME=relative HOME=" + (dir_ / "home2").string(), dir_ / "home2" / ".local" / "share" / "crease"},
    };
    for (const Case& c : cases) {
        ProgramRun r = run("--screenshot s.png", c.env);
        EXPECT_EQ(r.status, 0) << c.env << ": " << r.err;
        EXPECT_TRUE(fs::exists(c.folder / "preferences.plist")) << c.env;
    }
    EXPECT_FALSE(fs::exists(dir_ / "relative"));
}

TEST_F(ProgramTest, TheBuiltInPlayerKeepsOutOfThePlayersDataUnlessToldWhere) {
    const fs::path tmp = dir_ / "tmp";
    fs::create_directories(tmp);
    const std::string env = "XDG_DATA_HOME=" + (dir_ / "xdg").string() + " TMPDIR=" + tmp.string();
    ProgramRun r = run("--headless --autoplay practice --balls 1 --seed 4", env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "xdg"));
    const std::string said =
        "crease: the built-in player uses a fresh data folder, " + tmp.string() + "/crease-autoplay-";
    EXPECT_EQ(r.err.rfind(said, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(", removed when it ends (--data-dir DIR to keep one)\n"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the fresh folder goes with its run";

    r = run("--headless --autoplay practice --balls 1 --seed 4 --data-dir mine", env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "mine" / "preferences.plist"));
    EXPECT_EQ(r.err.find("fresh data folder"), std::string::npos) << r.err;
}

// However a run of the built-in player ends, its fresh folder goes with it: 2,000 runs once
// left 1,645 folders behind.
TEST_F(ProgramTest, TheBuiltInPlayersFreshFolderGoesAlsoWhenItsRunFails) {
    const fs::path tmp = dir_ / "tmp";
    fs::create_directories(tmp);
    fs::create_directories(dir_ / "res");
    for (const auto& entry : fs::directory_iterator(CREASE_RESOURCE_DIR))
        if (entry.path().filename() != "gamebg.jpg")
            fs::create_symlink(entry.path(), dir_ / "res" / entry.path().filename());
    for (const char* failing :
         {"--headless --autoplay quick --resources res", "--autoplay quick --screenshot no/such/folder/s.png --at 4"}) {
        ProgramRun r = run(failing, "TMPDIR=" + tmp.string());
        EXPECT_EQ(r.status, 1) << failing << "\n" << r.err;
        EXPECT_TRUE(fs::is_empty(tmp)) << failing;
    }

    // Stopped from outside, as Ctrl-C does.
    const pid_t player = ::fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        if (std::freopen((dir_ / "player-err.txt").c_str(), "w", stderr) &&
            std::freopen((dir_ / "player-out.txt").c_str(), "w", stdout))
            ::execl(CREASE_PROGRAM, CREASE_PROGRAM, "--headless", "--autoplay", "practice", "--balls", "100000",
                    nullptr);
        ::_exit(127);
    }
    // Stopped once it plays.
    for (int i = 0; i < 1000 && slurp(dir_ / "player-out.txt").find("ball 1:") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(player, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(player, &status, 0), player);
    ASSERT_TRUE(WIFEXITED(status)) << slurp(dir_ / "player-err.txt");
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(slurp(dir_ / "player-err.txt").find("crease: stopped before the end\n"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(tmp));
}

}  // namespace
