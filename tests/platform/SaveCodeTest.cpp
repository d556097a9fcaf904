/*
 * Checks that a map of preferences survives being packed into one line of text and read back, and
 * that a changed or malformed line gives a reason instead of values. Encode and Decode are run
 * against each other on a save of awkward values, which ExpectSame compares bit by bit. For faults
 * that lie behind the checksum, Entry and U32 build the raw values and Frame packs them with zlib
 * under a matching checksum, so Decode gets as far as the rule being tested.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/store/SaveCode.h"

namespace platform {
namespace {

using savecode::Decode;
using savecode::Encode;
using savecode::Fault;

PreferenceMap SampleSave() {
  PreferenceMap m;
  m["PlayerMoney0"] = std::string("123456789012345678901234567890");
  m["business3id2"] = int32_t{1};
  m["business0"] = std::numeric_limits<int32_t>::max();
  m["NowType"] = std::numeric_limits<int32_t>::min();
  m["OffLineTime0"] = 12.5f;
  m["Odd"] = -0.0f;
  // This NaN carries payload bits of its own, so a codec that gave back just any NaN would fail
  // the bit comparison.
  m["NotANumber"] = std::bit_cast<float>(0x7fc00123u);
  m["Text"] = std::string("时代大亨 = a \"quoted\"\nline");
  m["Empty"] = std::string();
  return m;
}

// Equal keys, types and bits (== on floats would call NaN unequal and -0 equal to 0).
void ExpectSame(const PreferenceMap& a, const PreferenceMap& b) {
  // Has to stop here on a difference: the loop checks only ia against its end, so a shorter b
  // would be read past its own. The ASSERT leaves this helper, not the test that called it.
  ASSERT_EQ(a.size(), b.size());
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    EXPECT_EQ(ia->first, ib->first);
    // Without this stop, std::get<float> below would throw when b holds another type.
    ASSERT_EQ(ia->second.index(), ib->second.index()) << ia->first;
    if (const float* f = std::get_if<float>(&ia->second))
      EXPECT_EQ(std::bit_cast<uint32_t>(*f), std::bit_cast<uint32_t>(std::get<float>(ib->second))) << ia->first;
    else
      EXPECT_EQ(ia->second, ib->second) << ia->first;
  }
}

// The frame of a code, undone and redone by hand: version, size, packed values, checksum.
std::string Base64Url(const std::string& bytes) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // New bits enter at the low end and leave from the top, six at a time. Bits pushed out of the
    // 32 were already written, as at most 4 wait between bytes.
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) out.push_back(abc[(acc >> (bits -= 6)) & 63]);
  }
  // The last 2 or 4 bits are filled up with zeros on the right and no '=' follows: the single byte
  // 0x41 becomes "QQ".
  if (bits) out.push_back(abc[(acc << (6 - bits)) & 63]);
  return out;
}

std::string Frame(int version, const std::string& raw, uint32_t claimedSize) {
  // packed goes in as the room available and comes back from compress2 as the length used, so the
  // frame is made large first and cut afterwards.
  uLongf packed = compressBound(static_cast<uLong>(raw.size()));
  std::string frame(5 + packed, '\0');
  compress2(reinterpret_cast<Bytef*>(frame.data() + 5), &packed, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  frame.resize(5 + packed);
  frame[0] = static_cast<char>(version);
  for (int i = 0; i < 4; ++i) frame[1 + i] = static_cast<char>(claimedSize >> (8 * i));
  // Taken over the header and the packed bytes once the header is filled in, so a false version or
  // size still arrives with a matching checksum.
  const uint32_t crc =
      static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(frame.data()), static_cast<uInt>(frame.size())));
  for (int i = 0; i < 4; ++i) frame.push_back(static_cast<char>(crc >> (8 * i)));
  return "ETSAVE:" + Base64Url(frame);
}

std::string U32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

// One int entry.
std::string Entry(const std::string& key, uint32_t value, char type = 0) {
  // Type, key length in two bytes with the low one first, key, then four bytes: the number for
  // type 0, the length for a text of type 2. Entry("a", 1, 7) is 1 + 2 + 1 + 4 = 8 bytes, hence
  // the 4 + 8 in the cases below.
  std::string s(1, type);
  s.push_back(static_cast<char>(key.size() & 0xff));
  s.push_back(static_cast<char>(key.size() >> 8));
  return s + key + U32(value);
}

TEST(SaveCode, RoundTripGivesBackEveryKeyTypeAndBit) {
  const PreferenceMap save = SampleSave();
  const std::string code = Encode(save);
  EXPECT_TRUE(code.starts_with("ETSAVE:"));
  EXPECT_EQ(code.find_first_of(" \n=+/"), std::string::npos) << "one line, URL-safe";
  const auto d = Decode(code);
  ASSERT_EQ(d.fault, Fault::none);
  ExpectSame(d.values, save);
}

TEST(SaveCode, AnEmptySaveAndOneOfManyDigitsRoundTrip) {
  EXPECT_EQ(Decode(Encode({})).fault, Fault::none);
  PreferenceMap big;
  for (int b = 0; b < 3000; ++b) big["k" + std::to_string(b)] = std::string(200, static_cast<char>('0' + b % 10));
  const auto d = Decode(Encode(big));
  ASSERT_EQ(d.fault, Fault::none);
  ExpectSame(d.values, big);
}

TEST(SaveCode, BlanksAroundAndInsideTheCodeAreIgnored) {
  std::string code = Encode(SampleSave());
  std::string wrapped = "  \n";
  // Breaks the code into lines of 30 characters; substr clips the last one by itself.
  for (std::size_t i = 0; i < code.size(); i += 30) wrapped += code.substr(i, 30) + "\r\n";
  const auto d = Decode(wrapped);
  ASSERT_EQ(d.fault, Fault::none);
  ExpectSame(d.values, SampleSave());
}

TEST(SaveCode, EveryDamageIsRefusedWithItsReasonAndNoValues) {
  const std::string code = Encode(SampleSave());
  std::string flipped = code;
  // Puts in a character that surely differs: an 'A' becomes 'B', anything else becomes 'A'.
  flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
  std::string entries = Entry("business0", 5);
  const std::string goodRaw = U32(1) + entries;
  struct Case {
    const char* what;
    std::string code;
    Fault fault;
  };
  const Case cases[] = {
      {"empty", "", Fault::notACode},
      {"plain text", "hello", Fault::notACode},
      {"another prefix", "ETSAVX:" + code.substr(7), Fault::notACode},
      {"one character changed", flipped, Fault::damaged},
      {"cut short", code.substr(0, code.size() - 5), Fault::damaged},
      {"only the prefix", "ETSAVE:", Fault::damaged},
      {"characters outside the alphabet", code + "*", Fault::damaged},
      {"something appended", code + "AAAA", Fault::damaged},
      {"a later version", Frame(2, goodRaw, static_cast<uint32_t>(goodRaw.size())), Fault::newer},
      {"version 0", Frame(0, goodRaw, static_cast<uint32_t>(goodRaw.size())), Fault::badValues},
      {"longer than any code", "ETSAVE:" + std::string(savecode::kMaxCodeLength, 'A'), Fault::oversized},
      {"announces a huge size", Frame(1, goodRaw, 1u << 30), Fault::oversized},
      {"unpacks to more than announced", Frame(1, goodRaw, static_cast<uint32_t>(goodRaw.size()) - 1),
       Fault::badValues},
      {"unpacks to less than announced", Frame(1, goodRaw, static_cast<uint32_t>(goodRaw.size()) + 1),
       Fault::badValues},
      {"count larger than the entries", Frame(1, U32(2) + entries, static_cast<uint32_t>(entries.size() + 4)),
       Fault::badValues},
      {"bytes after the entries", Frame(1, goodRaw + "x", static_cast<uint32_t>(goodRaw.size() + 1)), Fault::badValues},
      {"a key twice", Frame(1, U32(2) + entries + entries, static_cast<uint32_t>(4 + 2 * entries.size())),
       Fault::badValues},
      {"an unknown type", Frame(1, U32(1) + Entry("a", 1, 7), 4 + 8), Fault::badValues},
      {"an empty key", Frame(1, U32(1) + Entry("", 1), 4 + 7), Fault::badValues},
      {"a key with a control character", Frame(1, U32(1) + Entry("a\nb", 1), 4 + 10), Fault::badValues},
      {"a text far too long", Frame(1, U32(1) + Entry("t", 1u << 20, 2), 4 + 8), Fault::badValues},
      {"too many entries", Frame(1, U32(1u << 31), 4), Fault::badValues},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto d = Decode(c.code);
    EXPECT_EQ(d.fault, c.fault);
    EXPECT_TRUE(d.values.empty());
    EXPECT_FALSE(savecode::Describe(d.fault).empty());
  }
  // The hand-made frame itself is sound: what fails above is only what each case changed.
  const auto sound = Decode(Frame(1, goodRaw, static_cast<uint32_t>(goodRaw.size())));
  ASSERT_EQ(sound.fault, Fault::none);
  EXPECT_EQ(std::get<int32_t>(sound.values.at("business0")), 5);
}

TEST(SaveCode, EveryPrefixOfACodeIsRefused) {
  const std::string code = Encode(SampleSave());
  // Runs from the empty text to the code short of one character. Only some fault is asked for, as
  // the reason changes with the place of the cut.
  for (std::size_t n = 0; n < code.size(); ++n) EXPECT_NE(Decode(code.substr(0, n)).fault, Fault::none) << n;
}

}  // namespace
}  // namespace platform
