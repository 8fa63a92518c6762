/*
 * Turns a warning logged during a test into a failure of that test, unless a text the test
 * declared occurs in the logged line. A listener registered during static initialisation installs
 * the log watch as each test starts and removes it as the test ends. The declared texts are
 * emptied both times, and a mutex guards them.
 */
#include "tests/support/ExpectedWarnings.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace crease_test {
namespace {

// Warnings may be logged from the engine's worker threads too.
std::mutex mutex;
std::vector<std::string> expected;

bool isExpected(std::string_view line) {
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& text : expected)
        if (line.find(text) != std::string_view::npos) return true;
    return false;
}

class WarningWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        clear();
        engine::setLogWatch([](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning && !isExpected(line))
                ADD_FAILURE() << "a warning the test does not expect: " << line;
        });
    }
    void OnTestEnd(const testing::TestInfo&) override {
        engine::setLogWatch({});
        clear();
    }
    static void clear() {
        std::lock_guard<std::mutex> lock(mutex);
        expected.clear();
    }
};

// Every program that links the test support watches its tests.
const bool watching = [] {
    // Append hands the listener over to googletest, which deletes it, so nothing here does.
    testing::UnitTest::GetInstance()->listeners().Append(new WarningWatch);
    return true;
}();

}  // namespace

void expectWarning(std::string text) {
    std::lock_guard<std::mutex> lock(mutex);
    expected.push_back(std::move(text));
}

}  // namespace crease_test
