/*
 * Keeps the Java VM and asks it for the calling thread's environment, without attaching a thread
 * that has none.
 */
#include "host/jni/java_vm.h"

namespace host::jni {
namespace {

JavaVM* keptVm = nullptr;

}  // namespace

void keepJavaVm(JavaVM* vm) {
    keptVm = vm;
}

JavaVM* javaVm() {
    return keptVm;
}

JNIEnv* environment() {
    void* env = nullptr;
    if (!keptVm || keptVm->GetEnv(&env, JNI_VERSION_1_2) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

}  // namespace host::jni
