#include "bridge/jni/JniServices.h"
#include <jni.h>
