// A warning logged during a test (engine/base/Log.h) fails the test unless the test declared
// that it expects it; every test program checks this. A test that provokes a warning says so
// before it does:
//
//   crease_test::expectWarning("documents: no document is known as");
//
// and any warning containing that text is then expected until the test ends. Information lines
// (engine::logInfo) never fail a test.
#pragma once

#include <string>

namespace crease_test {

void expectWarning(std::string text);

}  // namespace crease_test
