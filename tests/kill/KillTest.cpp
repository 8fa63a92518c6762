// Careers of the real crease program (seed 3 wins both competitions), killed (SIGKILL, nothing flushed) at each save of
// a seeded World Cup and T20 league: once each save has written its temporaries but not its journal (just before it
// counts), once its journal is durable, once part-way through its renames and once it is complete (just after). Each
// time the program is started again in the same folder and plays on; the career must reach its end (trophy, title, or a
// match lost), start-up must find nothing damaged, every file must pass the whole-career check, and no temporary may be
// left. Besides, a career is played on after one of its documents is made unreadable, and after its preferences are
// lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "data/CareerCheck.h"
#include "engine/platform/Files.h"
#include "engine/storage/CommitJournal.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPlayOnLimitSeconds = 120;

struct ProgramRun {
    bool killed = false;  // by the save hook's SIGKILL
    bool exitedOk = false;
    bool timedOut = false;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program in `folder` with its output in files there, killed after the time limit.
ProgramRun runCrease(const fs::path& folder, const std::string& mode, const std::string& killAt) {
    const std::string out = (folder / "out.txt").string(), err = (folder / "err.txt").string();
    std::vector<std::string> args = {CREASE_PROGRAM, "--headless",
                                     "--autoplay",   mode,
                                     "--seed",       "3",
                                     "--skill",      "0.9",
                                     "--data-dir",   (folder / "data").string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("CREASE_KILL_AT_SAVE=", 0) != 0) envText.emplace_back(*e);
    if (!killAt.empty()) envText.push_back("CREASE_KILL_AT_SAVE=" + killAt);
    envText.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProgramRun run;
    if (posix_spawn(&pid, CREASE_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) return run;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPlayOnLimitSeconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.killed = !run.timedOut && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitedOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

bool endsTheCareer(const std::string& out) {
    for (const char* end : {"world cup won by ", "t20 league won by ", "career stops: "})
        if (out.find(end) != std::string::npos) return true;
    return false;
}

// What is wrong with the folder after the career played on; empty when nothing.
std::string faultsOf(const fs::path& data, const ProgramRun& playOn, bool repairExpected = false) {
    if (playOn.timedOut) return "the career did not end within " + std::to_string(kPlayOnLimitSeconds) + " s";
    if (!playOn.exitedOk)
        return "playing on failed: " + playOn.err.substr(playOn.err.size() > 600 ? playOn.err.size() - 600 : 0);
    if (!endsTheCareer(playOn.out)) return "playing on never reached the end of the career";
    if (!repairExpected && playOn.err.find("career: ") != std::string::npos &&
        playOn.err.find("kept aside") != std::string::npos)
        return "start-up found a damaged career: " + playOn.err;
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return "no data folder";
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (engine::CommitJournal::isTemporaryName(name) || name == ".commit-journal") return "left behind: " + name;
    }
    // The file finder is one for the process and the careers are judged from several threads.
    static std::mutex judging;
    std::lock_guard<std::mutex> lock(judging);
    engine::Files::instance().setWritablePath(data.string());
    const CareerCheck::Report report = CareerCheck::check(CareerCheck::read(data.string() + "/", true));
    if (!report.sound()) return report.faults.front().file + ": " + report.faults.front().what;
    return {};
}

const char* const kStages[] = {"prepared", "journaled", "renaming", "done"};

struct Tally {
    std::mutex mutex;
    int tried = 0;
    int saves = 0;
    std::vector<std::string> bad;
};

// Every save of the career at every stage; the saves are numbered as the seeded run makes them,
// and the first number the career finishes without reaching is one past the last.
void killEverywhere(const std::string& mode, Tally& tally) {
    // In memory where there is a memory file system: the careers sync at every save.
    crease_test::TempFolder rootFolder("crease-kill-" + mode,
                                       fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::path());
    const fs::path root = rootFolder.path();
    std::atomic<int> next{0};
    std::atomic<int> last{1 << 30};
    const int workers = std::max(2u, std::min(12u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (int point; (point = next++) / 4 + 1 < last;) {
                const int save = point / 4 + 1;
                const std::string stage = kStages[point % 4];
                const fs::path folder = root / (std::to_string(save) + "-" + stage);
                std::error_code ec;  // a throw on a worker thread would end the whole test
                fs::create_directories(folder, ec);
                const ProgramRun first = runCrease(folder, mode, std::to_string(save) + ":" + stage);
                if (!first.killed) {
                    // No save of that number (or no rename at that stage to stop in).
                    if (first.exitedOk && stage == "prepared") {
                        int seen = last;
                        while (save < seen && !last.compare_exchange_weak(seen, save)) {
                        }
                    }
                    if (!first.exitedOk) {
                        std::lock_guard<std::mutex> lock(tally.mutex);
                        tally.bad.push_back(mode + " save " + std::to_string(save) + " " + stage +
                                            ": the run failed: " + first.err);
                    }
                    fs::remove_all(folder, ec);
                    continue;
                }
                const ProgramRun playOn = runCrease(folder, mode, "");
                const std::string fault = faultsOf(folder / "data", playOn);
                std::lock_guard<std::mutex> lock(tally.mutex);
                ++tally.tried;
                if (!fault.empty())
                    tally.bad.push_back(mode + " save " + std::to_string(save) + " " + stage + ": " + fault);
                else
                    fs::remove_all(folder, ec);
            }
        });
    for (std::thread& t : threads) t.join();
    tally.saves = last - 1;
    // The careers that went wrong stay for a look.
    if (!tally.bad.empty()) rootFolder.keep();
}

class KillTest : public ::testing::TestWithParam<const char*> {};

TEST_P(KillTest, EverySaveKilledBeforeOrAfterLeavesACareerThatPlaysToItsEnd) {
    Tally tally;
    killEverywhere(GetParam(), tally);
    std::cout << GetParam() << ": " << tally.saves << " saves, " << tally.tried << " kill points tried, "
              << tally.bad.size() << " bad\n";
    EXPECT_GT(tally.saves, 5);
    for (const std::string& bad : tally.bad) ADD_FAILURE() << bad;
}

INSTANTIATE_TEST_SUITE_P(Careers, KillTest, ::testing::Values("worldcup", "t20"));

// Mid-career (stopped after its ninth save) the folder is damaged, then the career plays on.
class DamagedCareerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runCrease(folder_, "worldcup", "9:done").killed); }
    fs::path data() const { return folder_ / "data"; }
    crease_test::TempFolder temporary_{"crease-damaged"};
    const fs::path folder_ = fs::path(temporary_.path()).parent_path();
};

TEST_F(DamagedCareerTest, AnUnreadableDocumentIsKeptAsideAndTheCareerPlaysToItsEnd) {
    std::ofstream(data() / "MatchList.plist") << "<?xml version=\"1.0\"?><plist><dict><key>Matc";
    const ProgramRun playOn = runCrease(folder_, "worldcup", "");
    EXPECT_EQ(faultsOf(data(), playOn, true), "");
    EXPECT_NE(playOn.err.find("career: MatchList.plist: cannot be read"), std::string::npos) << playOn.err;
    EXPECT_NE(playOn.err.find("went back"), std::string::npos) << playOn.err;
    EXPECT_TRUE(fs::exists(data() / "MatchList.plist.corrupt"));
}

TEST_F(DamagedCareerTest, LostPreferencesKeepTheCareer) {
    fs::remove(data() / "preferences.plist");
    const ProgramRun playOn = runCrease(folder_, "worldcup", "");
    EXPECT_EQ(faultsOf(data(), playOn, true), "");
    EXPECT_NE(playOn.err.find("went back"), std::string::npos) << playOn.err;
    EXPECT_EQ(playOn.out.find("world cup league 1/6"), std::string::npos)
        << "the career went on, it did not start again";
}

}  // namespace
