/*
 * Turns a map of preferences into one line of text and back. Encode serialises the values,
 * compresses them behind a short head, appends a checksum and writes the whole as base64 after a
 * prefix. Decode undoes these steps in reverse order and stops with a Fault at the first that
 * fails. It tests the checksum before it looks at the version, so a badly copied code is not
 * mistaken for one of another version. DecodeValues takes the serialised bytes directly.
 */
#include "platform/store/SaveCode.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <variant>

namespace platform::savecode {

namespace {

// A character's position is its value, in both directions, so a new order would make existing
// codes unreadable.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kFrameHead = 5;  // version and size of the values
constexpr std::size_t kChecksum = 4;

// Lowest byte first on any machine: 258 becomes 2, 1, 0, 0.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint32_t GetU32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// The length is separate so that Decode can leave out the checksum at the end of the same string.
uint32_t Crc(const std::string& bytes, std::size_t length) {
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(length)));
}

std::string ToBase64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // Used bits are not cleared: they drop off the top in time, and the mask below picks the six
    // wanted.
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 63]);
    }
  }
  // Two or four leftover bits are filled up with zeros, and no '=' is added: the single byte 65
  // gives 16 and again 16, "QQ".
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
  return out;
}

// Strict: only the alphabet (and blanks, skipped); false for anything else or a length no
// encoder makes.
bool FromBase64(std::string_view text, std::string& out) {
  static const std::array<int16_t, 256> value = [] {
    std::array<int16_t, 256> v{};
    v.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
      v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int16_t>(i);
    return v;
  }();
  uint32_t acc = 0;
  int bits = 0;
  std::size_t digits = 0;
  for (char ch : text) {
    if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
    const int v = value[static_cast<unsigned char>(ch)];
    if (v < 0) return false;
    ++digits;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xff));
    }
  }
  // One leftover digit cannot be: it holds fewer than eight bits.
  return digits % 4 != 1;
}

// Writes the entry count, then for each entry its type, a two-byte key length, the key and a
// four-byte word: the number itself, or a text's length with the text after it. "ab" with the
// integer 5 takes nine bytes: 0, 2, 0, 'a', 'b', 5, 0, 0, 0.
std::string Serialise(const PreferenceMap& values) {
  std::string out;
  PutU32(out, static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    // The type is the position in the variant, which Parse relies on: reordering the alternatives
    // would change what existing codes mean.
    out.push_back(static_cast<char>(value.index()));
    out.push_back(static_cast<char>(key.size() & 0xff));
    out.push_back(static_cast<char>((key.size() >> 8) & 0xff));
    out.append(key);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int32_t>) {
            PutU32(out, static_cast<uint32_t>(v));
          } else if constexpr (std::is_same_v<T, float>) {
            // The bit pattern brings back exactly the same float, with no rounding through text.
            PutU32(out, std::bit_cast<uint32_t>(v));
          } else {
            PutU32(out, static_cast<uint32_t>(v.size()));
            out.append(v);
          }
        },
        value);
  }
  return out;
}

bool KeyOfThisGame(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  // Printable ASCII without the blank; bytes above 127 fail whether char is signed or not.
  for (char c : key)
    if (c < '!' || c > '~') return false;
  return true;
}

// Every byte accounted for, every key a key the game could have written, no key twice.
bool Parse(std::string_view raw, PreferenceMap& values) {
  const auto* p = reinterpret_cast<const unsigned char*>(raw.data());
  std::size_t at = 0;
  const std::size_t size = raw.size();
  // at never passes size, so the subtraction cannot wrap, while at + n could with a large n.
  auto have = [&](std::size_t n) { return size - at >= n; };
  if (!have(4)) return false;
  const uint32_t count = GetU32(p);
  at = 4;
  if (count > kMaxEntries) return false;
  for (uint32_t i = 0; i < count; ++i) {
    if (!have(3)) return false;
    const unsigned type = p[at];
    const std::size_t keyLength = p[at + 1] | std::size_t{p[at + 2]} << 8;
    at += 3;
    if (type > 2 || !have(keyLength)) return false;
    std::string key(raw.substr(at, keyLength));
    at += keyLength;
    if (!KeyOfThisGame(key) || !have(4)) return false;
    const uint32_t word = GetU32(p + at);
    at += 4;
    PreferenceValue value;
    if (type == 0) {
      value = static_cast<int32_t>(word);
    } else if (type == 1) {
      value = std::bit_cast<float>(word);
    } else {
      if (word > kMaxTextLength || !have(word)) return false;
      value = std::string(raw.substr(at, word));
      at += word;
    }
    // emplace keeps the first entry of a key and reports the second, which refuses the whole
    // input.
    if (!values.emplace(std::move(key), std::move(value)).second) return false;
  }
  return at == size;
}

}  // namespace

std::string Encode(const PreferenceMap& values) {
  const std::string raw = Serialise(values);
  // The bound is the room needed at worst; compress2 replaces it with the size really used, and
  // the frame is cut to that.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string frame(kFrameHead + packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(frame.data() + kFrameHead), &packedSize,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
  frame.resize(kFrameHead + packedSize);
  frame[0] = static_cast<char>(kVersion);
  for (int i = 0; i < 4; ++i) frame[1 + i] = static_cast<char>((raw.size() >> (8 * i)) & 0xff);
  // Comes last, as the checksum covers the head as well as the packed bytes.
  PutU32(frame, Crc(frame, frame.size()));
  return std::string(kPrefix) + ToBase64(frame);
}

Decoded Decode(std::string_view code) {
  Decoded d;
  if (code.size() > kMaxCodeLength) {
    d.fault = Fault::oversized;
    return d;
  }
  while (!code.empty() && (code.front() == ' ' || code.front() == '\n' || code.front() == '\r' || code.front() == '\t'))
    code.remove_prefix(1);
  if (!code.starts_with(kPrefix)) {
    d.fault = Fault::notACode;
    return d;
  }
  std::string frame;
  if (!FromBase64(code.substr(kPrefix.size()), frame)) {
    d.fault = Fault::damaged;
    return d;
  }
  // The size test must come first: on a shorter frame the subtractions after it would wrap.
  if (frame.size() < kFrameHead + kChecksum ||
      Crc(frame, frame.size() - kChecksum) !=
          GetU32(reinterpret_cast<const unsigned char*>(frame.data() + frame.size() - kChecksum))) {
    d.fault = Fault::damaged;
    return d;
  }
  const auto* head = reinterpret_cast<const unsigned char*>(frame.data());
  if (head[0] != kVersion) {
    d.fault = head[0] > kVersion ? Fault::newer : Fault::badValues;
    return d;
  }
  const uint32_t rawSize = GetU32(head + 1);
  // Checked before the buffer is made, so the announced size cannot ask for more memory than the
  // limit.
  if (rawSize > kMaxValuesSize) {
    d.fault = Fault::oversized;
    return d;
  }
  // Unpacked into exactly the size announced: a stream that would give more is refused
  // without ever being held whole.
  std::string raw(rawSize, '\0');
  z_stream z{};
  if (inflateInit(&z) != Z_OK) {
    d.fault = Fault::badValues;
    return d;
  }
  z.next_in = reinterpret_cast<Bytef*>(frame.data() + kFrameHead);
  z.avail_in = static_cast<uInt>(frame.size() - kFrameHead - kChecksum);
  z.next_out = reinterpret_cast<Bytef*>(raw.data());
  z.avail_out = static_cast<uInt>(raw.size());
  const int rc = inflate(&z, Z_FINISH);
  // The stream must end, fill the buffer exactly and leave no input over; a size announced too
  // large or too small fails here.
  const bool whole = rc == Z_STREAM_END && z.total_out == rawSize && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole || !Parse(raw, d.values)) {
    // Parse may have stored some entries before it failed, and callers must not get half a save.
    d.values.clear();
    d.fault = Fault::badValues;
  }
  return d;
}

// For values without prefix, head or checksum, under the same size limit and the same Parse rules
// as in Decode.
Decoded DecodeValues(std::string_view raw) {
  Decoded d;
  if (raw.size() > kMaxValuesSize || !Parse(raw, d.values)) {
    d.values.clear();
    d.fault = raw.size() > kMaxValuesSize ? Fault::oversized : Fault::badValues;
  }
  return d;
}

std::string Describe(Fault fault) {
  switch (fault) {
    case Fault::none:
      return "the code is valid";
    case Fault::notACode:
      return "this is not a save code of Eras Tycoon (a code starts with \"ETSAVE:\")";
    case Fault::damaged:
      return "the save code is damaged or incomplete (its checksum does not match); copy it again in full";
    case Fault::newer:
      return "the save code was made by a newer version of the game; update the game to import it";
    case Fault::oversized:
      return "the save code is larger than any save of this game";
    case Fault::badValues:
      return "the save code does not hold a save of this game";
  }
  // Reached only by a value that is none of the cases above.
  return "the save code cannot be read";
}

}  // namespace platform::savecode
