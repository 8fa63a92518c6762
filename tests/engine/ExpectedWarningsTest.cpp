// Every test program fails a test on a warning it did not declare (tests/support).

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/support/ExpectedWarnings.h"

namespace {

TEST(ExpectedWarnings, AWarningTheTestDidNotDeclareFailsIt) {
    // The macro catches the failure that the warning raises and passes only if its message
    // contains this text.
    EXPECT_NONFATAL_FAILURE(engine::logLine("files: cannot write doc"),
                            "a warning the test does not expect: files: cannot write doc");
}

TEST(ExpectedWarnings, ADeclaredWarningAndInformationPassWhereverTheLogGoes) {
    crease_test::expectWarning("cannot write");
    // This sink throws every line away, so the check cannot depend on where the log goes.
    engine::LogSink previous = engine::setLogSink([](std::string_view) {});
    engine::logLine("files: cannot write doc");
    engine::logInfo("crease: random seed 7");
    engine::setLogSink(std::move(previous));
    // The declared "cannot write" does not cover a different warning.
    EXPECT_NONFATAL_FAILURE(engine::logLine("files: cannot move a"), "files: cannot move a");
}

}  // namespace
