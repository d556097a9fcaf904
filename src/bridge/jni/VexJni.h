#pragma once
#include <jni.h>

// Binds the bridge to a running Java VM. Call Attach on a thread whose class loader sees the
// application's classes (JNI_OnLoad or a call from Java): it resolves "org.cocos2dx.cpp.VexUtils"
// once and registers the native entry of "org.cocos2dx.cpp.VexNativeCallbacks"
// (static native void sendMessage(String method, String argument)) through which the
// platform delivers its messages. Attach and Detach run before and after any bridge call,
// not concurrently with one.
class VexJni {
 public:
  static constexpr const char* kCallbacksClass = "org/cocos2dx/cpp/VexNativeCallbacks";

  // False (and nothing bound) when the VexUtils class cannot be found.
  static bool Attach(JavaVM* vm);
  static void Detach();
  static bool Attached();
  // The calling thread's environment, attaching the thread (as a daemon) when needed.
  static JNIEnv* Env();
};
