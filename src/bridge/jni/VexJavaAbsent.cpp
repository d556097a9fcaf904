// The Java side for a build without the Android bridge (no JDK at configure time): every
// call does nothing and answers false, 0 or "", as an unattached VM does.
#include <atomic>
#include <string>

#include "bridge/VexPlatform.h"
#include "bridge/jni/VexJava.h"

namespace {

void SayOnce() {
  static std::atomic_flag said;
  if (!said.test_and_set())
    VexPlatform::Log("no Java VM attached: native calls do nothing");  // as an unattached VM says
}

}  // namespace

void VexJava::CallVoid(const char*, std::initializer_list<Arg>) { SayOnce(); }
bool VexJava::CallBool(const char*) {
  SayOnce();
  return false;
}
float VexJava::CallFloat(const char*) {
  SayOnce();
  return 0;
}
std::string VexJava::CallString(const char*) {
  SayOnce();
  return {};
}
