#include <jni.h>
#include "bridge/jni/JniServices.h"
