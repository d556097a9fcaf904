// Text crossing into Java: UTF-8 to UTF-16 and back, with damaged input replaced, never
// passed on raw.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bridge/support/VexUtf.h"

namespace {

TEST(VexUtf, ValidAndInvalidUtf8) {
  struct Case {
    const char* what;
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ascii", "abc", true},
      {"chinese", "时代大亨", true},
      {"beyond the basic plane", "\xf0\x9f\x9a\x80", true},
      {"largest code point", "\xf4\x8f\xbf\xbf", true},
      {"above the largest", "\xf4\x90\x80\x80", false},
      {"overlong slash", "\xc0\xaf", false},
      {"overlong three bytes", "\xe0\x80\xaf", false},
      {"surrogate", "\xed\xa0\x80", false},
      {"lone continuation", "\x80", false},
      {"cut short", "\xe6\x97", false},
      {"cut short at the end", std::string("ok\xf0\x9f\x9a"), false},
      {"stray lead byte", "\xff", false},
  };
  for (const Case& c : cases) EXPECT_EQ(bridge::IsValidUtf8(c.text), c.valid) << c.what;
}

TEST(VexUtf, DamagedBytesBecomeReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xff
  // escape.
  EXPECT_EQ(bridge::Utf8ToUtf16("a\xff"
                                "b"),
            u"a\uFFFDb");
  // A sequence cut short gives one replacement for each of its two bytes, not one for the whole
  // sequence.
  EXPECT_EQ(bridge::Utf8ToUtf16("\xe6\x97"), u"\uFFFD\uFFFD");
  EXPECT_EQ(bridge::Utf16ToUtf8(u"x\xD800y"), "x\xef\xbf\xbdy") << "an unpaired surrogate";
  EXPECT_EQ(bridge::Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xef\xbf\xbd");
  // Both lengths are given, since the constructors without one would stop at the NUL.
  EXPECT_EQ(bridge::Utf8ToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3)) << "NUL travels as itself";
}

TEST(VexUtf, RandomCodePointsRoundTrip) {
  std::mt19937 rng(42);
  for (int round = 0; round < 2000; ++round) {
    std::u16string units;
    const int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) {
      // Covers the whole code point range. About fifteen in sixteen values lie at 0x10000 or above
      // and so need a surrogate pair.
      char32_t c = rng() % 0x110000;
      if (c >= 0xD800 && c <= 0xDFFF) c = 0x4E00;  // surrogates are no characters
      if (c >= 0x10000) {
        // For U+1F680 the offset is 0xF680: its upper bits give 0x3D and its lower ten 0x280, so
        // the pair is D83D DE80.
        units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        units += static_cast<char16_t>(c);
      }
    }
    const std::string utf8 = bridge::Utf16ToUtf8(units);
    ASSERT_TRUE(bridge::IsValidUtf8(utf8));
    ASSERT_EQ(bridge::Utf8ToUtf16(utf8), units);
  }
}

TEST(VexUtf, RandomBytesNeverYieldInvalidUtf8) {
  std::mt19937 rng(9);
  for (int round = 0; round < 5000; ++round) {
    std::string bytes;
    const int n = static_cast<int>(rng() % 10);
    for (int i = 0; i < n; ++i) bytes += static_cast<char>(rng() & 0xFF);
    // Bytes go to UTF-16 and back, and whatever was damaged on the way in must come out as
    // well-formed text.
    const std::string cleaned = bridge::Utf16ToUtf8(bridge::Utf8ToUtf16(bytes));
    ASSERT_TRUE(bridge::IsValidUtf8(cleaned));
    // Input that was valid has to survive unchanged. Without this check, a converter that replaced
    // everything would pass.
    if (bridge::IsValidUtf8(bytes)) {
      ASSERT_EQ(cleaned, bytes);
    }
  }
}

}  // namespace
