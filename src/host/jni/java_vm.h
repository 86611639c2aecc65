#pragma once

#include <jni.h>

namespace host::jni {

/// Kept when Java loads the library, for every later call into Java.
void keepJavaVm(JavaVM* vm);
JavaVM* javaVm();

/// The calling thread's environment; null when there is no VM or the thread is not Java's.
JNIEnv* environment();

}  // namespace host::jni
