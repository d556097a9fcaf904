#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/store/PreferenceValues.h"

// A whole save as one line of text that can be pasted anywhere: "ETSAVE:" and, in URL-safe
// Base64, a frame of
//   format version (1 byte) | size of the values (4 bytes) | the values, zlib-compressed |
//   CRC-32 of everything before it (4 bytes),
// all numbers little-endian. The checksum sits last in every version, so a damaged code is
// told from one of a later version. The values of version 1: their count (4 bytes), then each
// value sorted by key: type (0 int, 1 float, 2 text), key length (2 bytes), the key, and the
// 32-bit int, the float's bits, or the text's length (4 bytes) and its bytes.
namespace platform::savecode {

inline constexpr std::string_view kPrefix = "ETSAVE:";
inline constexpr int kVersion = 1;
// What a code of this game never exceeds: anything larger is refused before it is unpacked.
inline constexpr std::size_t kMaxCodeLength = 16u << 20;
inline constexpr std::size_t kMaxValuesSize = 8u << 20;
inline constexpr std::size_t kMaxEntries = 100000;
inline constexpr std::size_t kMaxKeyLength = 200;
inline constexpr std::size_t kMaxTextLength = 4096;

enum class Fault {
  none,
  notACode,   // not text of this game's codes at all
  damaged,    // the checksum does not match: changed, cut short or mistyped
  newer,      // a format version this build does not know
  oversized,  // larger than any save of this game
  badValues,  // the checksum matches, but what it holds is no save of this game
};

struct Decoded {
  Fault fault = Fault::none;
  PreferenceMap values;
};

std::string Encode(const PreferenceMap& values);
// Spaces and line breaks inside the code are ignored (a code wrapped by a mail program).
Decoded Decode(std::string_view code);
// The values part alone, as unpacked from a frame of version 1.
Decoded DecodeValues(std::string_view raw);
// A sentence for the terminal saying why a code was refused.
std::string Describe(Fault fault);

}  // namespace platform::savecode
