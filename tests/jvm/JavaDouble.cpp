/*
 * Starts the JVM of the test process and steers the Java double through its static methods over
 * JNI. The constructor finds the class and keeps it; the controls then look up their method by
 * name and signature, call it and let Fail turn a Java exception into a test failure. The stored
 * JNIEnv belongs to the constructing thread, so an object must be used on that thread alone.
 */
#include "jvm/JavaDouble.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/support/VexUtf.h"

namespace jvmtest {

JavaVM* Vm() {
  // The initializer runs once, so a failed start is remembered too: later calls return the same
  // null.
  static JavaVM* vm = [] {
    // The first option points into this string, which must live until JNI_CreateJavaVM has
    // returned.
    std::string classPath = std::string("-Djava.class.path=") + TYCOON_JAVA_CLASSES;
    JavaVMOption options[3];
    options[0].optionString = classPath.data();
    options[1].optionString = const_cast<char*>("-Xrs");  // leave SIGINT and friends to the test
    options[2].optionString = const_cast<char*>("-Xmx64m");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 3;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
      return static_cast<JavaVM*>(nullptr);
    return created;
  }();
  return vm;
}

JavaDouble::JavaDouble(JavaVM* vm) {
  vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_8);
  jclass local = env_->FindClass("org/cocos2dx/cpp/VexUtils");
  if (!local) {
    env_->ExceptionClear();
    ADD_FAILURE() << "the Java double is not on the class path";
    return;
  }
  // FindClass gives a local reference; the global one stays valid until the destructor deletes it.
  class_ = static_cast<jclass>(env_->NewGlobalRef(local));
  env_->DeleteLocalRef(local);
}

JavaDouble::~JavaDouble() {
  if (class_) env_->DeleteGlobalRef(class_);
}

void JavaDouble::Fail(const char* what) {
  // Most JNI calls are not allowed while an exception is pending, so it is cleared before the test
  // goes on.
  if (env_->ExceptionCheck()) {
    env_->ExceptionDescribe();
    env_->ExceptionClear();
    ADD_FAILURE() << "the double threw in " << what;
  }
}

jstring JavaDouble::Text(const std::string& s) {
  // NewString takes UTF-16 units. NewStringUTF would expect modified UTF-8, which encodes
  // characters beyond the basic plane differently; here such a character becomes two units.
  const std::u16string units = bridge::Utf8ToUtf16(s);
  return env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

void JavaDouble::Reset() {
  env_->CallStaticVoidMethod(class_, env_->GetStaticMethodID(class_, "reset", "()V"));
  Fail("reset");
}

std::string JavaDouble::TakeCalls() {
  auto text = static_cast<jstring>(
      env_->CallStaticObjectMethod(class_, env_->GetStaticMethodID(class_, "takeCalls", "()Ljava/lang/String;")));
  Fail("takeCalls");
  if (!text) return {};
  const jsize n = env_->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(n), u'\0');
  env_->GetStringRegion(text, 0, n, reinterpret_cast<jchar*>(units.data()));
  env_->DeleteLocalRef(text);
  return bridge::Utf16ToUtf8(units);
}

void JavaDouble::ThrowIn(const std::string& method) {
  jstring s = Text(method);
  env_->CallStaticVoidMethod(class_, env_->GetStaticMethodID(class_, "throwIn", "(Ljava/lang/String;)V"), s);
  // DeleteLocalRef is allowed with an exception pending, so it can come before Fail.
  env_->DeleteLocalRef(s);
  Fail("throwIn");
}

void JavaDouble::SetVideoReady(bool ready) {
  env_->CallStaticVoidMethod(class_, env_->GetStaticMethodID(class_, "setVideoReady", "(Z)V"),
                             ready ? JNI_TRUE : JNI_FALSE);
  Fail("setVideoReady");
}

void JavaDouble::SetCompletion(const std::string& text) {
  jstring s = Text(text);
  env_->CallStaticVoidMethod(class_, env_->GetStaticMethodID(class_, "setCompletion", "(Ljava/lang/String;)V"), s);
  env_->DeleteLocalRef(s);
  Fail("setCompletion");
}

void JavaDouble::SendFromThread(const std::string& method, const std::string& argument) {
  jstring m = Text(method);
  jstring a = Text(argument);
  env_->CallStaticVoidMethod(
      class_, env_->GetStaticMethodID(class_, "sendFromThread", "(Ljava/lang/String;Ljava/lang/String;)V"), m, a);
  env_->DeleteLocalRef(m);
  env_->DeleteLocalRef(a);
  Fail("sendFromThread");
}

bool JavaDouble::ExceptionPending() { return env_->ExceptionCheck() == JNI_TRUE; }

}  // namespace jvmtest
