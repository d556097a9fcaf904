/*
 * Builds a JNI descriptor from one type code per argument, in order, then the result code: one
 * String argument with result 'Z' gives "(Ljava/lang/String;)Z".
 */
#include <string>

#include "bridge/jni/VexJava.h"

std::string VexJava::Signature(std::initializer_list<Arg> args, char result) {
  std::string s = "(";
  for (const Arg& a : args) {
    switch (a.type) {
      case Arg::Type::Boolean:
        s += 'Z';
        break;
      case Arg::Type::Int:
        s += 'I';
        break;
      case Arg::Type::Float:
        s += 'F';
        break;
      case Arg::Type::String:
        s += "Ljava/lang/String;";
        break;
    }
  }
  s += ')';
  if (result == 'S') {
    s += "Ljava/lang/String;";
  } else {
    // The other result kinds are already JNI letters.
    s += result;
  }
  return s;
}
