// The device-services bridge against a real Java VM running com.quellard.utils.NativeUtils,
// which records every call it receives. One VM serves the whole program: a process can create
// only one.
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge/LeaderboardConfig.h"
#include "bridge/NativeUtils.h"
#include "bridge/jni/JniServices.h"
#include "engine/base/Log.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"

namespace {

// The one VM of the program, set by JavaVmEnvironment before the first test runs. It stays null if
// creation failed, which TearDown checks for.
JavaVM* vm = nullptr;
// Valid only on the thread that created the VM, which is the one running the tests. Another thread
// has to ask the VM for its own, as the worker test at the end does.
JNIEnv* env = nullptr;

// What the VM prints. Run with -Xcheck:jni it warns about misuse of the interface: a call
// made with an exception pending, or local references piling up past the frame's capacity.
std::mutex vmOutputMutex;
// Guarded by vmOutputMutex, because the VM may print from threads of its own while a test is
// reading.
std::string vmOutput;

// Stands in for the C function vfprintf, so it must keep that signature and JNICALL. The FILE
// pointer is ignored, and the text is kept for the tests instead of being printed.
jint JNICALL collectVmOutput(FILE*, const char* format, va_list args) {
    char buffer[4096];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(vmOutputMutex);
    vmOutput += buffer;
    return length;
}

// Reads and empties the text under one lock, so a line printed meanwhile is neither lost nor
// handed out twice.
std::string takeVmOutput() {
    std::lock_guard lock(vmOutputMutex);
    return std::exchange(vmOutput, std::string());
}

// GoogleTest calls SetUp once before the first test and TearDown once after the last, which fits a
// VM that cannot be created a second time.
class JavaVmEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // The options hold only a pointer into this string, so it has to live until
        // JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + CREASE_JAVA_CLASSES;
        JavaVMOption options[3];
        options[0].optionString = classPath.data();
        // The checks this turns on print the warnings that JniBridge::TearDown looks for. Without
        // them a leaked reference or a pending exception could pass unnoticed.
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        options[2].optionString = const_cast<char*>("vfprintf");
        // The "vfprintf" option takes its function through extraInfo, not through the option text.
        options[2].extraInfo = reinterpret_cast<void*>(&collectVmOutput);
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = 3;
        arguments.options = options;
        // An option the VM does not know makes creation fail, rather than letting the tests run
        // without the checks they rely on.
        arguments.ignoreUnrecognized = JNI_FALSE;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        // The VM would call this when loading the game's library; here the library is the
        // test program itself.
        ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
    }
    void TearDown() override {
        if (vm) {
            vm->DestroyJavaVM();
        }
    }
};

// Calls one of the Java class's own static helpers (the ones the game never uses).
jclass javaSide() {
    // FindClass gives a local reference that the caller must delete. This thread never returns to
    // Java, so nothing else would free it before the VM ends.
    jclass javaClass = env->FindClass("com/quellard/utils/NativeUtils");
    EXPECT_NE(javaClass, nullptr);
    return javaClass;
}

// The Java side hands over its record as one string with a call on each line, so
// "vibrate()\nshowAd()" becomes two entries and an empty string becomes none. Tests compare the
// whole list, so they depend on each take leaving the record empty.
std::vector<std::string> takeJavaCalls() {
    jclass javaClass = javaSide();
    jmethodID take = env->GetStaticMethodID(javaClass, "takeCalls", "()Ljava/lang/String;");
    auto joined = static_cast<jstring>(env->CallStaticObjectMethod(javaClass, take));
    EXPECT_FALSE(env->ExceptionCheck());
    const char* chars = env->GetStringUTFChars(joined, nullptr);
    std::vector<std::string> calls;
    // The stream works on its own copy, but the characters and both references still have to be
    // given back to the VM below.
    std::istringstream lines{std::string(chars)};
    for (std::string line; std::getline(lines, line);) {
        calls.push_back(line);
    }
    env->ReleaseStringUTFChars(joined, chars);
    env->DeleteLocalRef(joined);
    env->DeleteLocalRef(javaClass);
    return calls;
}

void setJavaSignedIn(bool signedIn) {
    jclass javaClass = javaSide();
    env->CallStaticVoidMethod(javaClass, env->GetStaticMethodID(javaClass, "setSignedIn", "(Z)V"),
                              signedIn ? JNI_TRUE : JNI_FALSE);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(javaClass);
}

// nullptr makes the Java side answer null.
void setJavaFacebookId(const char* id) {
    jclass javaClass = javaSide();
    // A null id skips NewStringUTF and is passed on as a Java null, so there is no reference to
    // delete afterwards.
    jstring string = id ? env->NewStringUTF(id) : nullptr;
    env->CallStaticVoidMethod(javaClass, env->GetStaticMethodID(javaClass, "setFacebookId", "(Ljava/lang/String;)V"),
                              string);
    EXPECT_FALSE(env->ExceptionCheck());
    if (string) {
        env->DeleteLocalRef(string);
    }
    env->DeleteLocalRef(javaClass);
}

// Arms a single failure: the next bridge call throws and the one after it goes through. A test
// with several cases has to arm it again for each.
void failNextJavaCall() {
    jclass javaClass = javaSide();
    env->CallStaticVoidMethod(javaClass, env->GetStaticMethodID(javaClass, "failNextCall", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(javaClass);
}

using crease_test::LogCapture;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The VM and the Java class keep their state from one test to the next, so this fixture empties
// the records before each test and puts the answers back after it.
class JniBridge : public testing::Test {
protected:
    void SetUp() override {
        takeJavaCalls();
        takeVmOutput();
    }
    void TearDown() override {
        setJavaSignedIn(false);
        setJavaFacebookId("");
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        // Checked last, so that warnings caused by the resets above count too. This is also where
        // a test that only piles up references fails.
        EXPECT_THAT(takeVmOutput(), Not(HasSubstr("WARNING")));
    }
};

TEST_F(JniBridge, EveryOperationArrivesWithItsArguments) {
    struct Case {
        std::function<void()> call;
        const char* arrives;  // as the Java side records it; nullptr when nothing reaches it
    };
    // Cut to 32 bits, 3000000000 would arrive as -1294967296. The negative rows check that the
    // sign survives as well.
    const Case cases[] = {
        {[] { NativeUtils::appTracker("google play leaderboard clicked"); },
         "appTracker(google play leaderboard clicked)"},
        {[] { NativeUtils::appTracker("Café · ✓"); }, "appTracker(Café · ✓)"},
        {[] { NativeUtils::appTracker(nullptr); }, "appTracker()"},
        {[] { NativeUtils::googlePlay("com.zorvane"); }, "googlePlay(com.zorvane)"},
        {[] { NativeUtils::moreApps(); }, "moreApps()"},
        {[] { NativeUtils::isSignedIn(); }, "isSignedIn()"},
        {[] { NativeUtils::signIn(); }, "gameServicesSignIn()"},
        {[] { NativeUtils::signOut(); }, "gameServicesSignOut()"},
        {[] { NativeUtils::showLeaderboard(kLeaderboardIdentifier); }, "showLeaderboard(CgkIcreaseLeaderboard)"},
        {[] { NativeUtils::showLeaderboards(); }, "showLeaderboards()"},
        {[] { NativeUtils::submitScore(kLeaderboardIdentifier, 412); }, "submitScore(CgkIcreaseLeaderboard,412)"},
        // A career total past the 32-bit range must not wrap on its way to Java's long.
        {[] { NativeUtils::submitScore(kLeaderboardIdentifier, 3000000000L); },
         "submitScore(CgkIcreaseLeaderboard,3000000000)"},
        {[] { NativeUtils::submitScore(kLeaderboardIdentifier, -7L); }, "submitScore(CgkIcreaseLeaderboard,-7)"},
        {[] { NativeUtils::showAchievements(); }, "showAchievements()"},
        {[] { NativeUtils::unlockAchievement("first_six"); }, "unlockAchievement(first_six)"},
        {[] { NativeUtils::incrementAchievement("hundred_sixes", -3); }, "incrementAchievement(hundred_sixes,-3)"},
        {[] { NativeUtils::share("/data/crease/screenshot.png"); }, "share(/data/crease/screenshot.png)"},
        {[] { NativeUtils::showInterstitialAD(); }, "showInterstitialAd()"},
        {[] { NativeUtils::showAd(); }, "showAd()"},
        {[] { NativeUtils::hideAd(); }, "hideAd()"},
        {[] { NativeUtils::initAd(); }, nullptr},
        {[] { NativeUtils::vibrate(); }, "vibrate()"},
        {[] { NativeUtils::rateApp(); }, "rateApp()"},
        {[] { NativeUtils::facebookLogin(); }, "facebookLogin()"},
        {[] { NativeUtils::getFBID(); }, "getFBID()"},
        {[] { NativeUtils::onTheLine(); }, "ontheline()"},
        {[] { NativeUtils::onBackPressed(); }, "onBackPressed()"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so a logged line is blamed on the call that caused it.
        LogCapture log;
        c.call();
        if (c.arrives) {
            EXPECT_THAT(takeJavaCalls(), ElementsAre(c.arrives));
        } else {
            EXPECT_THAT(takeJavaCalls(), IsEmpty());
        }
        EXPECT_THAT(log.lines, IsEmpty()) << (c.arrives ? c.arrives : "initAd");
    }
}

TEST_F(JniBridge, AnswersComeBackFromJava) {
    EXPECT_FALSE(NativeUtils::isSignedIn());
    setJavaSignedIn(true);
    EXPECT_TRUE(NativeUtils::isSignedIn());

    setJavaFacebookId("1029384756 é");
    EXPECT_EQ(NativeUtils::getFBID(), "1029384756 é");
    setJavaFacebookId(nullptr);
    // A null answer from Java reads as the text "false", the same answer getFBID gives when the
    // method is missing or throws.
    EXPECT_EQ(NativeUtils::getFBID(), "false");
}

TEST_F(JniBridge, MissingClassOrMethodLeavesTheCallUndone) {
    crease_test::expectWarning("NativeUtils: class com/quellard/utils/Absent not found");
    crease_test::expectWarning("NativeUtils: no static method java/lang/Object.");
    // java/lang/Object exists but has none of the bridge's methods.
    for (const char* javaClass : {"com/quellard/utils/Absent", "java/lang/Object"}) {
        SCOPED_TRACE(javaClass);
        // Java is set to answer yes and to give a real id, so the "no" answers below can only come
        // from the bridge failing to reach it.
        setJavaSignedIn(true);
        setJavaFacebookId("1029384756");
        JniServices missing(javaClass);
        // The previous services are kept to be put back below, before this round's object goes out
        // of scope.
        NativeServices* installed = NativeUtils::setServices(&missing);
        {
            LogCapture log;
            NativeUtils::vibrate();
            NativeUtils::submitScore(kLeaderboardIdentifier, 412);
            EXPECT_FALSE(NativeUtils::isSignedIn());
            EXPECT_EQ(NativeUtils::getFBID(), "false");
            EXPECT_FALSE(env->ExceptionCheck());
            // One line for each of the four calls, in the order they were made.
            ASSERT_EQ(log.lines.size(), 4u);
            EXPECT_THAT(log.lines[0], HasSubstr("vibrate"));
            EXPECT_THAT(log.lines[1], HasSubstr("submitScore"));
        }
        NativeUtils::setServices(installed);
        EXPECT_THAT(takeJavaCalls(), IsEmpty());

        // The failed lookups must leave the real services working.
        NativeUtils::vibrate();
        EXPECT_THAT(takeJavaCalls(), ElementsAre("vibrate()"));
    }
}

TEST_F(JniBridge, JavaExceptionIsClearedAndTheAnswerIsNo) {
    crease_test::expectWarning("threw an exception");
    setJavaSignedIn(true);
    setJavaFacebookId("1029384756");
    struct Case {
        const char* operation;
        std::function<std::string()> call;
        std::string answer;
    };
    const Case cases[] = {
        {"share",
         [] {
             NativeUtils::share("/data/crease/screenshot.png");
             return std::string();
         },
         ""},
        {"isSignedIn", [] { return std::string(NativeUtils::isSignedIn() ? "true" : "false"); }, "false"},
        {"getFBID", [] { return NativeUtils::getFBID(); }, "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Armed just before the call under test, since any other bridge call in between would use
        // up the failure.
        failNextJavaCall();
        LogCapture log;
        EXPECT_EQ(c.call(), c.answer);
        EXPECT_FALSE(env->ExceptionCheck());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_THAT(log.lines[0], HasSubstr("threw"));

        NativeUtils::vibrate();
        // Only the last entry is compared, so it does not matter whether the call that threw was
        // recorded too.
        EXPECT_EQ(takeJavaCalls().back(), "vibrate()");
    }
}

TEST_F(JniBridge, RepeatedCallsLeaveNoLocalReferencesBehind) {
    crease_test::expectWarning("NativeUtils: no static method java/lang/Object.share");
    // The game's main thread never returns to Java between calls, so every reference the
    // bridge keeps stays alive; a few hundred calls would cross the VM's warning mark.
    JniServices missingMethods("java/lang/Object");
    for (int round = 0; round < 60; ++round) {
        NativeUtils::submitScore(kLeaderboardIdentifier, round);
        NativeUtils::isSignedIn();
        NativeUtils::getFBID();
        NativeServices* installed = NativeUtils::setServices(&missingMethods);
        // Holds the line logged for the missing share method in each round.
        LogCapture quiet;
        NativeUtils::share("/data/crease/screenshot.png");
        NativeUtils::setServices(installed);
    }
    // Three recorded calls in each of 60 rounds make 180; share goes to the services without
    // methods and never arrives. The leak itself shows up as a VM warning in TearDown.
    EXPECT_EQ(takeJavaCalls().size(), 180u);
}

// Thread.activeCount covers the calling thread's group and its subgroups, so the number means
// something only when compared with an earlier one.
jint liveJavaThreads() {
    jclass threadClass = env->FindClass("java/lang/Thread");
    jint count = env->CallStaticIntMethod(threadClass, env->GetStaticMethodID(threadClass, "activeCount", "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(threadClass);
    return count;
}

TEST_F(JniBridge, ThreadUnknownToTheVmIsAttachedForItsCallsAndLetGo) {
    jint threadsBefore = liveJavaThreads();
    // Starts as JNI_OK so that the check below passes only if the worker really found itself
    // detached.
    jint statusBefore = JNI_OK;
    std::thread worker([&] {
        void* workerEnv = nullptr;
        // Asked before the first bridge call, to show that the thread was unknown to the VM until
        // then.
        statusBefore = vm->GetEnv(&workerEnv, JNI_VERSION_1_6);
        NativeUtils::vibrate();
        NativeUtils::appTracker("from a worker");
    });
    // Joining first makes it sound to read statusBefore and the Java record from this thread.
    worker.join();
    EXPECT_EQ(statusBefore, JNI_EDETACHED);
    EXPECT_THAT(takeJavaCalls(), ElementsAre("vibrate()", "appTracker(from a worker)"));
    // A thread still attached when it ends would count as live for ever, and the VM would
    // wait for it when shutting down.
    EXPECT_EQ(liveJavaThreads(), threadsBefore);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the environment and deletes it, so it must come from new and
    // not be freed here.
    testing::AddGlobalTestEnvironment(new JavaVmEnvironment);
    return RUN_ALL_TESTS();
}
