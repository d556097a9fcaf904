# Fails when a file under SOURCE includes a project header outside the model and the
# platform's core, or reaches a manager's singleton.
set(allowed
    "model/"
    "platform/BigInteger.h"
    "platform/LocalDateTime.h"
    "platform/Log.h"
    "platform/PreferenceStore.h"
    "platform/MemoryPreferenceStore.h"
    "platform/Random.h"
    "platform/WallClock.h"
    "platform/ManualClock.h"
    "platform/store/")
file(GLOB_RECURSE files ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(found "")
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    set(ok FALSE)
    foreach(prefix IN LISTS allowed)
      string(FIND "${header}" "${prefix}" at)
      if(at EQUAL 0)
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      string(APPEND found "\n  ${file}: ${header}")
    endif()
  endforeach()
  file(STRINGS ${file} singletons REGEX "::instance|Engine::Get\\(")
  foreach(line IN LISTS singletons)
    string(APPEND found "\n  ${file}: reaches a singleton: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the model includes or reaches more than the platform's core:${found}")
endif()
