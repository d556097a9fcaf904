#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Calls into the static methods of the Java class "org.cocos2dx.cpp.VexUtils". The JNI
// signature follows from the arguments and the result kind, so a caller cannot name one
// that disagrees with what it passes. Without an attached Java VM every call does nothing
// and answers false, 0 or "" (logged once); a Java exception is cleared and logged, and the
// call answers the same way.
class VexJava {
 public:
  static constexpr const char* kUtilsClass = "org/cocos2dx/cpp/VexUtils";

  struct Arg {
    enum class Type { Boolean, Int, Float, String };
    Type type = Type::Int;
    bool z = false;
    int32_t i = 0;
    float f = 0;
    std::string s;

    static Arg Boolean(bool v) { return Arg{Type::Boolean, v, 0, 0, {}}; }
    static Arg Int(int32_t v) { return Arg{Type::Int, false, v, 0, {}}; }
    static Arg Float(float v) { return Arg{Type::Float, false, 0, v, {}}; }
    static Arg String(std::string v) { return Arg{Type::String, false, 0, 0, std::move(v)}; }
  };

  // The JNI method descriptor: "(ZF)V" for (boolean, float) returning nothing. Result kinds:
  // 'V' void, 'Z' boolean, 'F' float, 'S' string.
  static std::string Signature(std::initializer_list<Arg> args, char result);

  static void CallVoid(const char* method, std::initializer_list<Arg> args = {});
  static bool CallBool(const char* method);
  static float CallFloat(const char* method);
  static std::string CallString(const char* method);
};
