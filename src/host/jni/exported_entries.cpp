// What the Java application calls to load and drive the library. Its class
// com.wyndmoor.engine.Native declares each entry as a static native method, as the bridge's tests
// do in their own copy of it.

#include <jni.h>

#include "engine/base/log.h"

#include "host/jni/bridge.h"
#include "host/jni/java_strings.h"
#include "host/jni/java_vm.h"

using namespace host::jni;

namespace {

// A null string, or one that cannot be read, becomes empty, so a missing directory is passed on as
// an empty path.
std::string text(JNIEnv* env, jstring string) {
    return readJavaString(env, string).value_or("");
}

}  // namespace

extern "C" {

// Java calls this as it loads the library, ahead of the natives below. The VM has to be kept here,
// as `environment` reaches every later JNIEnv through it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    keepJavaVm(vm);
    // The same version that `environment` asks for; the VM refuses to load a library that names
    // one it does not support.
    return JNI_VERSION_1_2;
}

// May come before or after `onRendererInit`, as the bridge holds the paths until there is an
// engine.
JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_setDirectories(JNIEnv* env, jclass,
                                                                      jstring cache, jstring store,
                                                                      jstring package) {
    setDirectories(text(env, cache), text(env, store), text(env, package));
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_onRendererInit(JNIEnv*, jclass, jint width,
                                                                      jint height) {
    // `__func__` is the full exported name, so the log shows the native as Java looks it up.
    engine::log(engine::LogPriority::Debug, "main", std::string(__func__) + "\n\n");
    initialise(width, height);
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_step(JNIEnv*, jclass, jfloat dt) {
    step(dt);
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_draw(JNIEnv*, jclass) {
    draw();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_touch(JNIEnv*, jclass, jint phase, jint id,
                                                             jfloat x, jfloat y) {
    // The phase needs no check here: the bridge drops numbers outside 0 to 3.
    touch(phase, id, x, y);
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_backKey(JNIEnv*, jclass) {
    backKey();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_accelerate(JNIEnv*, jclass, jfloat x,
                                                                  jfloat y, jfloat z) {
    accelerate(x, y, z);
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_enterBackground(JNIEnv*, jclass) {
    enterBackground();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_engine_Native_enterForeground(JNIEnv*, jclass) {
    enterForeground();
}

}  // extern "C"
