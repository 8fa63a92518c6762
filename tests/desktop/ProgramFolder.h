// For the tests that start the real crease program: each test gets a fresh folder of its own
// (named after the test, removed afterwards), the program runs in it on the test drivers, and
// a run gives back the exit status and what the program printed.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/desktop/Drivers.h"
#include "tests/support/TempFolder.h"

namespace programtest {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProgramFolderTest : public ::testing::Test {
protected:
    // prefix starts the folder's name, to tell the programs' folders apart.
    explicit ProgramFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        useTestDrivers();
        std::string name = prefix_ + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');  // a parameterised test's "Name/0"
        folder_ = std::make_unique<crease_test::TempFolder>(name);
        dir_ = fs::path(folder_->path()).parent_path();
    }
    void TearDown() override { folder_.reset(); }

    // args is pasted into a shell command line as it stands; env is given to env(1) first.
    ProgramRun run(const std::string& args, const std::string& env = "") const {
        const std::string cmd =
            "cd '" + dir_.string() + "' && env " + env + " '" + CREASE_PROGRAM + "' " + args + " >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        ProgramRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(dir_ / "out.txt");
        r.err = slurp(dir_ / "err.txt");
        return r;
    }

    fs::path dir_;

private:
    std::string prefix_;
    std::unique_ptr<crease_test::TempFolder> folder_;
};

}  // namespace programtest
