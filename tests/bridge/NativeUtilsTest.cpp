// NativeUtils' table of Java methods, and the desktop services that log and record each call.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge/LeaderboardConfig.h"
#include "bridge/NativeUtils.h"
#include "bridge/desktop/DesktopServices.h"
#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps what reached the services instead of answering like a device would.
class TableRecorder final : public NativeServices {
public:
    // Each call replaces the arguments of the one before, while methods grows. A test that looks
    // at the arguments therefore needs a recorder that has seen a single call.
    void callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) override {
        methods.push_back(method);
        // The parameter hides the member of the same name, so this-> is needed to reach the
        // member.
        this->arguments = arguments;
    }
    // Answers true, the opposite of a signed-out desktop, so a test can tell which services
    // replied. There are no arguments to keep, and the member stays as it was.
    bool callBool(const NativeMethod& method) override {
        methods.push_back(method);
        return true;
    }
    // A value the desktop does not give, for the same reason.
    std::string callString(const NativeMethod& method) override {
        methods.push_back(method);
        return "1029384756";
    }

    std::vector<NativeMethod> methods;
    std::vector<NativeArgument> arguments;
};

using crease_test::LogCapture;

// The desktop services are one instance shared by the whole program. Their record of calls and
// their signed-in state would pass from test to test, so the record is cleared on both sides of a
// test and the state is put back to signed out afterwards.
class NativeUtilsTest : public testing::Test {
protected:
    void SetUp() override { desktop().clearRecordedCalls(); }
    void TearDown() override {
        desktop().clearRecordedCalls();
        desktop().setSignedIn(false);
    }
    static DesktopServices& desktop() { return DesktopServices::instance(); }
};

// One row describes a call in both the forms it takes: the desktop's record, with all arguments as
// text, and the Java method with typed arguments. Both table tests run the same rows.
struct Operation {
    std::function<void()> call;
    // Numbers are written out here, so a score of 3000000000 is recorded as "3000000000".
    NativeCall recorded;  // by the desktop services
    const char* javaName;
    const char* signature;
    // Empty for the calls that ask for an answer, since callBool() and callString() take no
    // arguments.
    std::vector<NativeArgument> javaArguments;
};

// Built on the first call and then shared, so a row's call must be repeatable and must not count
// on an earlier row.
const std::vector<Operation>& operations() {
    // The Java name can differ from the C++ one: signIn() goes to gameServicesSignIn, and
    // onTheLine() to ontheline. A null text arrives as an empty string. The score of 3000000000
    // lies above 2147483647, the largest 32-bit int, so it travels as a 64-bit value under J,
    // while the achievement step of -3 fits an int under I.
    static const std::vector<Operation> table = {
        {[] { NativeUtils::appTracker("play clicked"); },
         {"appTracker", {"play clicked"}},
         "appTracker",
         "(Ljava/lang/String;)V",
         {std::string("play clicked")}},
        {[] { NativeUtils::appTracker(nullptr); },
         {"appTracker", {""}},
         "appTracker",
         "(Ljava/lang/String;)V",
         {std::string()}},
        {[] { NativeUtils::googlePlay("com.zorvane"); },
         {"googlePlay", {"com.zorvane"}},
         "googlePlay",
         "(Ljava/lang/String;)V",
         {std::string("com.zorvane")}},
        {[] { NativeUtils::moreApps(); }, {"moreApps", {}}, "moreApps", "()V", {}},
        {[] { NativeUtils::isSignedIn(); }, {"isSignedIn", {}}, "isSignedIn", "()Z", {}},
        {[] { NativeUtils::signIn(); }, {"signIn", {}}, "gameServicesSignIn", "()V", {}},
        {[] { NativeUtils::signOut(); }, {"signOut", {}}, "gameServicesSignOut", "()V", {}},
        {[] { NativeUtils::showLeaderboard(kLeaderboardIdentifier); },
         {"showLeaderboard", {"CgkIcreaseLeaderboard"}},
         "showLeaderboard",
         "(Ljava/lang/String;)V",
         {std::string("CgkIcreaseLeaderboard")}},
        {[] { NativeUtils::showLeaderboards(); }, {"showLeaderboards", {}}, "showLeaderboards", "()V", {}},
        {[] { NativeUtils::submitScore(kLeaderboardIdentifier, 3000000000L); },
         {"submitScore", {"CgkIcreaseLeaderboard", "3000000000"}},
         "submitScore",
         "(Ljava/lang/String;J)V",
         {std::string("CgkIcreaseLeaderboard"), std::int64_t{3000000000}}},
        {[] { NativeUtils::showAchievements(); }, {"showAchievements", {}}, "showAchievements", "()V", {}},
        {[] { NativeUtils::unlockAchievement("first_six"); },
         {"unlockAchievement", {"first_six"}},
         "unlockAchievement",
         "(Ljava/lang/String;)V",
         {std::string("first_six")}},
        {[] { NativeUtils::incrementAchievement("hundred_sixes", -3); },
         {"incrementAchievement", {"hundred_sixes", "-3"}},
         "incrementAchievement",
         "(Ljava/lang/String;I)V",
         {std::string("hundred_sixes"), std::int32_t{-3}}},
        {[] { NativeUtils::share("/home/p/.crease/screenshot.png"); },
         {"share", {"/home/p/.crease/screenshot.png"}},
         "share",
         "(Ljava/lang/String;)V",
         {std::string("/home/p/.crease/screenshot.png")}},
        {[] { NativeUtils::showInterstitialAD(); }, {"showInterstitialAD", {}}, "showInterstitialAd", "()V", {}},
        {[] { NativeUtils::showAd(); }, {"showAd", {}}, "showAd", "()V", {}},
        {[] { NativeUtils::hideAd(); }, {"hideAd", {}}, "hideAd", "()V", {}},
        {[] { NativeUtils::vibrate(); }, {"vibrate", {}}, "vibrate", "()V", {}},
        {[] { NativeUtils::rateApp(); }, {"rateApp", {}}, "rateApp", "()V", {}},
        {[] { NativeUtils::facebookLogin(); }, {"facebookLogin", {}}, "facebookLogin", "()V", {}},
        {[] { NativeUtils::getFBID(); }, {"getFBID", {}}, "getFBID", "()Ljava/lang/String;", {}},
        {[] { NativeUtils::onTheLine(); }, {"onTheLine", {}}, "ontheline", "()V", {}},
        {[] { NativeUtils::onBackPressed(); }, {"onBackPressed", {}}, "onBackPressed", "()V", {}},
    };
    return table;
}

TEST_F(NativeUtilsTest, EachOperationNamesItsJavaMethodAndPassesItsArguments) {
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.recorded.name);
        // A new recorder for each row, so that neither the method count nor the arguments carry
        // over.
        TableRecorder recorder;
        NativeServices* before = NativeUtils::setServices(&recorder);
        operation.call();
        // Put back before the checks: a failing ASSERT leaves the test at once, and the services
        // would then still point at a recorder that no longer exists.
        NativeUtils::setServices(before);

        // Has to stop the test on failure, because the lines below read methods[0].
        ASSERT_EQ(recorder.methods.size(), 1u);
        EXPECT_EQ(recorder.methods[0].operation, operation.recorded.name);
        // STREQ compares the characters; a plain comparison of these pointers would compare
        // addresses.
        EXPECT_STREQ(recorder.methods[0].javaName, operation.javaName);
        EXPECT_STREQ(recorder.methods[0].signature, operation.signature);
        EXPECT_EQ(recorder.arguments, operation.javaArguments);
    }
    EXPECT_THAT(desktop().recordedCalls(), IsEmpty()) << "the desktop services were passed by";
}

TEST_F(NativeUtilsTest, DesktopLogsEachCallInOneLineAndRecordsIt) {
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.recorded.name);
        // ElementsAre() below allows nothing but this row's call, so the calls of earlier rows
        // have to go first.
        desktop().clearRecordedCalls();
        // Made anew for each row, so lines[0] belongs to this row's call.
        LogCapture log;
        operation.call();

        EXPECT_THAT(desktop().recordedCalls(), ElementsAre(operation.recorded));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr(operation.recorded.name));
        // The empty argument of the null text is found in any line, so that row really checks the
        // operation's name alone.
        for (const std::string& argument : operation.recorded.arguments) {
            EXPECT_THAT(log.lines[0], HasSubstr(argument));
        }
    }
}

TEST_F(NativeUtilsTest, InitAdAsksNothingOfTheServices) {
    LogCapture log;
    // Unlike the operations in the table, this one must leave neither a recorded call nor a log
    // line.
    NativeUtils::initAd();
    EXPECT_THAT(desktop().recordedCalls(), IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(NativeUtilsTest, DesktopAnswersAsAPlayerWithNoAccountsUnlessSignedIn) {
    EXPECT_FALSE(NativeUtils::isSignedIn());
    // The answer is the text "false", not a bool: it stands for having no Facebook account.
    EXPECT_EQ(NativeUtils::getFBID(), "false");

    desktop().setSignedIn(true);
    EXPECT_TRUE(NativeUtils::isSignedIn());
    // Counts the calls on both sides of setSignedIn(); getFBID() in between is kept under its own
    // name.
    EXPECT_EQ(desktop().callCount("isSignedIn"), 2u);
    EXPECT_EQ(desktop().callCount("submitScore"), 0u);

    desktop().clearRecordedCalls();
    EXPECT_THAT(desktop().recordedCalls(), IsEmpty());
}

TEST_F(NativeUtilsTest, InstalledServicesAnswerUntilTheDesktopIsRestored) {
    TableRecorder recorder;
    // nullptr means that nothing was installed and the desktop was answering. Passing nullptr
    // back, as done below, restores it and returns the recorder.
    EXPECT_EQ(NativeUtils::setServices(&recorder), nullptr);
    EXPECT_TRUE(NativeUtils::isSignedIn());
    EXPECT_EQ(NativeUtils::getFBID(), "1029384756");
    EXPECT_EQ(NativeUtils::setServices(nullptr), &recorder);

    EXPECT_FALSE(NativeUtils::isSignedIn());
    // Only the call made after the restore is here; the two the recorder answered never reached
    // the desktop.
    EXPECT_THAT(desktop().recordedCalls(), ElementsAre(NativeCall{"isSignedIn", {}}));
}

}  // namespace
