// Device services reached through the Java Native Interface: each call finds the Java class
// and its static method afresh, converts the arguments, calls and returns. A class or method
// that cannot be found, or a Java exception, leaves the call undone with one log line.
#pragma once

#include <jni.h>

#include <string>

#include "bridge/NativeServices.h"

class JniServices final : public NativeServices {
public:
    static constexpr const char* kJavaClass = "com/quellard/utils/NativeUtils";

    // The process's Java VM, given once when the native library is loaded.
    static void setJavaVM(JavaVM* vm);

    explicit JniServices(std::string javaClass = kJavaClass);

    void callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) override;
    bool callBool(const NativeMethod& method) override;
    std::string callString(const NativeMethod& method) override;

private:
    // Finds the static method and runs `call(env, javaClass, methodId, threw)`, where `threw()`
    // clears and reports a pending Java exception; false when the method was not found or the
    // call did not complete.
    template <typename Call>
    bool invoke(const NativeMethod& method, Call&& call);

    std::string javaClass_;
};
