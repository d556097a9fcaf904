#pragma once
#include <jni.h>

#include <string>

// The JVM of this test process and the controls of the Java double of the platform class.
namespace jvmtest {

// Started once, on first use: a JVM cannot be created a second time in one process.
JavaVM* Vm();

// Calls a static method of org.cocos2dx.cpp.VexUtils from the test's side of the fence.
class JavaDouble {
 public:
  explicit JavaDouble(JavaVM* vm);
  ~JavaDouble();

  void Reset();
  // Every call since the last take, one per line: "bannerLoad(ZF)true,12.5".
  std::string TakeCalls();
  void ThrowIn(const std::string& method);
  void SetVideoReady(bool ready);
  void SetCompletion(const std::string& text);
  void SendFromThread(const std::string& method, const std::string& argument);
  bool ExceptionPending();

 private:
  jstring Text(const std::string& s);
  void Fail(const char* what);

  JNIEnv* env_ = nullptr;
  jclass class_ = nullptr;
};

}  // namespace jvmtest
