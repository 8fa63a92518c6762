// The app's device services as the game reaches them: one Java static method per call, named
// by its Java name and JNI signature. NativeUtils forwards every call here; the desktop build
// answers with DesktopServices, the Android build with JniServices.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One entry of the bridge table.
struct NativeMethod {
    const char* operation;  // the game's name for it, e.g. "showInterstitialAD"
    const char* javaName;   // the static method on the Java side, e.g. "showInterstitialAd"
    const char* signature;  // its JNI signature, e.g. "()V"
};

// A string becomes java.lang.String, a 32-bit integer an int, a 64-bit integer a long.
using NativeArgument = std::variant<std::string, std::int32_t, std::int64_t>;

class NativeServices {
public:
    virtual ~NativeServices() = default;

    virtual void callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) = 0;
    // Services that cannot be reached answer false.
    virtual bool callBool(const NativeMethod& method) = 0;
    // Services that cannot be reached answer "false".
    virtual std::string callString(const NativeMethod& method) = 0;
};
