#include "bridge/jni/JniServices.h"

#include <utility>

#include "engine/base/Log.h"

namespace {

JavaVM* javaVM = nullptr;

// Android's jni.h hands the new environment back through JNIEnv**, the JDK's through void**.
#ifdef __ANDROID__
using AttachedEnv = JNIEnv**;
#else
using AttachedEnv = void**;
#endif

// A thread that the bridge attached to the VM is detached when it ends: the VM would
// otherwise keep it as a live Java thread and wait for it when shutting down.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread attachedThread;

JNIEnv* currentEnv() {
    if (!javaVM) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint status = javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (javaVM->AttachCurrentThread(reinterpret_cast<AttachedEnv>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
        attachedThread.vm = javaVM;
        return env;
    }
    return status == JNI_OK ? env : nullptr;
}

std::string where(const std::string& javaClass, const NativeMethod& method) {
    return javaClass + "." + method.javaName + method.signature;
}

// Local references made for one call's string arguments, deleted when the call is over.
class JavaArguments {
public:
    JavaArguments(JNIEnv* env, const std::vector<NativeArgument>& arguments) : env_(env) {
        for (const NativeArgument& argument : arguments) {
            jvalue value{};
            if (const auto* s = std::get_if<std::string>(&argument)) {
                jstring string = env->NewStringUTF(s->c_str());
                if (!string) {
                    complete_ = false;
                    return;
                }
                strings_.push_back(string);
                value.l = string;
            } else if (const auto* i = std::get_if<std::int32_t>(&argument)) {
                value.i = static_cast<jint>(*i);
            } else {
                value.j = static_cast<jlong>(std::get<std::int64_t>(argument));
            }
            values_.push_back(value);
        }
    }
    ~JavaArguments() {
        for (jstring string : strings_) {
            env_->DeleteLocalRef(string);
        }
    }
    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;

    bool complete() const { return complete_; }
    const jvalue* values() const { return values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jstring> strings_;
    std::vector<jvalue> values_;
    bool complete_ = true;
};

}  // namespace

void JniServices::setJavaVM(JavaVM* vm) { javaVM = vm; }

JniServices::JniServices(std::string javaClass) : javaClass_(std::move(javaClass)) {}

template <typename Call>
bool JniServices::invoke(const NativeMethod& method, Call&& call) {
    JNIEnv* env = currentEnv();
    if (!env) {
        engine::logLine("NativeUtils: no Java VM for " + where(javaClass_, method) + "; call skipped");
        return false;
    }
    jclass javaClass = env->FindClass(javaClass_.c_str());
    if (!javaClass) {
        env->ExceptionClear();
        engine::logLine("NativeUtils: class " + javaClass_ + " not found; " + method.operation + " skipped");
        return false;
    }
    jmethodID id = env->GetStaticMethodID(javaClass, method.javaName, method.signature);
    if (!id) {
        env->ExceptionClear();
        env->DeleteLocalRef(javaClass);
        engine::logLine("NativeUtils: no static method " + where(javaClass_, method) + "; call skipped");
        return false;
    }
    bool called = call(env, javaClass, id, [&] {
        // Checked straight after the Java call: a pending exception would break the next
        // call into the VM.
        if (!env->ExceptionCheck()) {
            return false;
        }
        env->ExceptionClear();
        engine::logLine("NativeUtils: " + where(javaClass_, method) + " threw an exception");
        return true;
    });
    env->DeleteLocalRef(javaClass);
    return called;
}

void JniServices::callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) {
    invoke(method, [&](JNIEnv* env, jclass javaClass, jmethodID id, auto threw) {
        JavaArguments javaArguments(env, arguments);
        if (!javaArguments.complete()) {
            threw();  // the VM could not make a string
            return false;
        }
        env->CallStaticVoidMethodA(javaClass, id, javaArguments.values());
        return !threw();
    });
}

bool JniServices::callBool(const NativeMethod& method) {
    jboolean answer = JNI_FALSE;
    bool called = invoke(method, [&](JNIEnv* env, jclass javaClass, jmethodID id, auto threw) {
        answer = env->CallStaticBooleanMethod(javaClass, id);
        return !threw();
    });
    return called && answer != JNI_FALSE;
}

std::string JniServices::callString(const NativeMethod& method) {
    std::string answer = "false";
    invoke(method, [&](JNIEnv* env, jclass javaClass, jmethodID id, auto threw) {
        auto string = static_cast<jstring>(env->CallStaticObjectMethod(javaClass, id));
        if (threw() || !string) {
            return false;  // a Java null reads like no answer at all
        }
        const char* chars = env->GetStringUTFChars(string, nullptr);
        bool read = chars != nullptr;
        if (read) {
            answer = chars;
            env->ReleaseStringUTFChars(string, chars);
        } else {
            threw();  // the VM ran out of memory copying the characters
        }
        env->DeleteLocalRef(string);
        return read;
    });
    return answer;
}
