/*
 * Carries calls between C++ and Java in both directions. Outgoing VexJava calls pass through
 * Invoke, which gets the thread's environment, derives the signature, converts the arguments and
 * turns a Java exception into an empty Result. Incoming messages reach SendMessage, which Attach
 * registers, and go on to VexNativeCallbacks. Both directions rest on the VM pointer and class
 * references that Attach fills and Detach releases; these are plain variables without a lock.
 */
#include "bridge/jni/VexJni.h"

#include <atomic>
#include <exception>
#include <string>
#include <vector>

#include "bridge/VexNativeCallbacks.h"
#include "bridge/VexPlatform.h"
#include "bridge/jni/VexJava.h"
#include "bridge/support/VexUtf.h"

namespace {

JavaVM* vm_ = nullptr;
// FindClass returns a local reference, valid only in its own thread and native call, so the class
// is kept as a global one for use from other threads.
jclass utils_ = nullptr;      // global reference
jclass callbacks_ = nullptr;  // global reference, set when the native entry is registered

// A Java null becomes an empty string, so callers cannot tell the two apart. GetStringRegion
// copies into our own buffer, which leaves nothing to release.
std::string ToUtf8(JNIEnv* env, jstring s) {
  if (!s) return {};
  const jsize length = env->GetStringLength(s);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(s, 0, length, reinterpret_cast<jchar*>(units.data()));
  return bridge::Utf16ToUtf8(units);
}

// Returns a local reference, which Invoke's frame frees, or null with an exception pending when
// the VM cannot create the string.
jstring ToJava(JNIEnv* env, const std::string& s) {
  const std::u16string units = bridge::Utf8ToUtf16(s);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// Needs a clear exception state, because JNI lookups and calls may not run with one pending. If
// toString itself throws, that second exception is dropped and the fallback text stands.
std::string Describe(JNIEnv* env, jthrowable error) {
  jclass object = env->FindClass("java/lang/Object");
  jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
  jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
  std::string out = "(no description)";
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else if (text) {
    out = ToUtf8(env, text);
  }
  if (text) env->DeleteLocalRef(text);
  if (object) env->DeleteLocalRef(object);
  return out;
}

// Clears a pending Java exception and logs it; true when there was one.
bool ClearPending(JNIEnv* env, std::string_view where) {
  if (!env->ExceptionCheck()) return false;
  // Take the reference before clearing: afterwards the VM no longer hands out the exception.
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string message = "Java exception in VexUtils.";
  message.append(where).append(": ").append(error ? Describe(env, error) : "(unknown)");
  if (error) env->DeleteLocalRef(error);
  VexPlatform::Log(message);
  return true;
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring method, jstring argument) {
  // Nothing may unwind into the Java VM.
  try {
    VexNativeCallbacks::Deliver(ToUtf8(env, method), ToUtf8(env, argument));
  } catch (const std::exception& e) {
    VexPlatform::Log(std::string("native message failed: ") + e.what());
  } catch (...) {
    VexPlatform::Log("native message failed");
  }
}

// The defaults double as the failure answers. Only the field that matches the requested kind is
// filled; a void call sets ok alone.
struct Result {
  bool ok = false;
  jboolean z = JNI_FALSE;
  jfloat f = 0;
  std::string s;
};

Result Invoke(const char* method, std::initializer_list<VexJava::Arg> args, char kind) {
  Result out;
  JNIEnv* env = VexJni::Env();
  if (!env || !utils_) {
    // Any thread may get here: a flag of its own rather than the logger's shared set.
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (!said.test_and_set()) VexPlatform::Log("no Java VM attached: native calls do nothing");
    return out;
  }
  // Room for one reference per argument plus eight for the result and for describing an exception,
  // so two arguments ask for 10. A native thread attached by Env does not return to Java after
  // each call, so without a frame its local references would pile up.
  if (env->PushLocalFrame(static_cast<jint>(args.size()) + 8) != JNI_OK) {
    ClearPending(env, method);
    return out;
  }
  const std::string signature = VexJava::Signature(args, kind);
  jmethodID id = env->GetStaticMethodID(utils_, method, signature.c_str());
  if (!id) {
    // The signature is logged with the name because a mismatch in either makes the lookup fail.
    ClearPending(env, std::string(method) + signature);
    // Each return after the push has to pop the frame.
    env->PopLocalFrame(nullptr);
    return out;
  }
  std::vector<jvalue> values;
  values.reserve(args.size());
  for (const VexJava::Arg& a : args) {
    jvalue v{};
    switch (a.type) {
      case VexJava::Arg::Type::Boolean:
        v.z = a.z ? JNI_TRUE : JNI_FALSE;
        break;
      case VexJava::Arg::Type::Int:
        v.i = a.i;
        break;
      case VexJava::Arg::Type::Float:
        v.f = a.f;
        break;
      case VexJava::Arg::Type::String:
        v.l = ToJava(env, a.s);
        if (!v.l) {
          ClearPending(env, method);
          env->PopLocalFrame(nullptr);
          return out;
        }
        break;
    }
    values.push_back(v);
  }
  const jvalue* argv = values.empty() ? nullptr : values.data();
  switch (kind) {
    case 'Z':
      out.z = env->CallStaticBooleanMethodA(utils_, id, argv);
      break;
    case 'F':
      out.f = env->CallStaticFloatMethodA(utils_, id, argv);
      break;
    case 'S': {
      auto text = static_cast<jstring>(env->CallStaticObjectMethodA(utils_, id, argv));
      // With an exception pending the returned reference must not be used; the exception stays for
      // ClearPending below.
      if (!env->ExceptionCheck()) out.s = ToUtf8(env, text);
      break;
    }
    default:
      env->CallStaticVoidMethodA(utils_, id, argv);
      break;
  }
  out.ok = !ClearPending(env, method);
  env->PopLocalFrame(nullptr);
  // Drops whatever the failed call returned, so the wrappers answer false, 0 or "".
  if (!out.ok) out = Result{};
  return out;
}

}  // namespace

// Binding again first releases the old binding. vm_ is set before Env is called because Env reads
// it, and is reset on the failing paths. A missing callbacks class still counts as success, since
// outgoing calls need only utils_.
bool VexJni::Attach(JavaVM* vm) {
  Detach();
  if (!vm) return false;
  vm_ = vm;
  JNIEnv* env = Env();
  if (!env) {
    vm_ = nullptr;
    return false;
  }
  jclass utils = env->FindClass(VexJava::kUtilsClass);
  if (!utils) {
    ClearPending(env, "<class>");
    vm_ = nullptr;
    return false;
  }
  utils_ = static_cast<jclass>(env->NewGlobalRef(utils));
  env->DeleteLocalRef(utils);

  jclass callbacks = env->FindClass(kCallbacksClass);
  if (!callbacks) {
    ClearPending(env, "<callbacks class>");
    VexPlatform::Log("no native callbacks class: the platform's messages cannot arrive");
    return true;
  }
  JNINativeMethod entry{const_cast<char*>("sendMessage"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                        reinterpret_cast<void*>(&SendMessage)};
  if (env->RegisterNatives(callbacks, &entry, 1) == JNI_OK) {
    // Set only after a successful registration, so Detach unregisters only what was registered.
    callbacks_ = static_cast<jclass>(env->NewGlobalRef(callbacks));
  } else {
    ClearPending(env, "<callbacks registration>");
  }
  env->DeleteLocalRef(callbacks);
  return true;
}

void VexJni::Detach() {
  if (!vm_) return;
  // Env reads vm_, so the pointer has to stay set until the references are released.
  if (JNIEnv* env = Env()) {
    if (callbacks_) {
      env->UnregisterNatives(callbacks_);
      env->DeleteGlobalRef(callbacks_);
    }
    if (utils_) env->DeleteGlobalRef(utils_);
  }
  callbacks_ = nullptr;
  utils_ = nullptr;
  vm_ = nullptr;
}

bool VexJni::Attached() { return vm_ != nullptr && utils_ != nullptr; }

JNIEnv* VexJni::Env() {
  if (!vm_) return nullptr;
  JNIEnv* env = nullptr;
  const jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_EDETACHED) {
    if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    // A thread the bridge attached leaves the VM when it ends: some VMs abort the process
    // over a native thread that exits attached.
    thread_local struct Detacher {
      JavaVM* vm = nullptr;
      ~Detacher() {
        if (vm) vm->DetachCurrentThread();
      }
    } detacher;
    // Arms the detacher only for a thread attached here. A thread that Java created, or that was
    // attached elsewhere, gets JNI_OK from GetEnv and is left attached.
    detacher.vm = vm_;
  } else if (state != JNI_OK) {
    return nullptr;
  }
  return env;
}

void VexJava::CallVoid(const char* method, std::initializer_list<Arg> args) { Invoke(method, args, 'V'); }
bool VexJava::CallBool(const char* method) { return Invoke(method, {}, 'Z').z == JNI_TRUE; }
float VexJava::CallFloat(const char* method) { return Invoke(method, {}, 'F').f; }
std::string VexJava::CallString(const char* method) { return Invoke(method, {}, 'S').s; }
