// Entry point the Java VM calls when it loads the game's native library: from then on the
// game's device-service calls go to the Java side.
#include <jni.h>

#include "bridge/NativeUtils.h"
#include "bridge/jni/JniServices.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    static JniServices services;
    JniServices::setJavaVM(vm);
    NativeUtils::setServices(&services);
    return JNI_VERSION_1_6;
}
