// Encrypt / Decrypt of VexCommonUtils: AES-128-ECB, PKCS7, Base64, through OpenSSL's EVP.
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <string_view>

#include "bridge/VexCommonUtils.h"
#include "bridge/VexPlatform.h"
#include "bridge/support/VexUtf.h"
#include "platform/Log.h"

namespace {

constexpr std::size_t kKeyLength = 16;
constexpr std::size_t kBlock = 16;
// OpenSSL counts in int; nothing the game keeps comes near this.
constexpr std::size_t kMaxText = std::size_t{1} << 24;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The configured key, when it is 16 printable ASCII characters.
const unsigned char* Key() {
  const std::string& key = VexPlatform::EncryptKey();
  bool ok = key.size() == kKeyLength;
  for (char c : key) ok = ok && c >= 0x20 && c <= 0x7e;
  if (!ok) {
    platform::LogOnce("vex-cipher-key", "cipher key is not 16 ASCII characters: nothing is encrypted");
    return nullptr;
  }
  return reinterpret_cast<const unsigned char*>(key.data());
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict Base64 (no line breaks, padding only at the end); the decoded bytes or nothing.
bool DecodeBase64(std::string_view text, std::string& out) {
  if (text.empty() || text.size() % 4 != 0) return false;
  // Only the last two places count as padding. A '=' anywhere else stays inside the loop's range
  // and is refused: "Q=Q=" counts one and fails on the second character.
  std::size_t padding = 0;
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i)
    if (!IsBase64Char(text[i])) return false;
  out.assign(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock tolerates surrounding whitespace, so strictness comes from the checks above.
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // The count includes the zero bytes that padding decodes to: "QQ==" gives 3, and removing 2
  // leaves the one real byte.
  if (n < 0 || static_cast<std::size_t>(n) < padding) return false;
  out.resize(static_cast<std::size_t>(n) - padding);
  return true;
}

// Gives each kind of failure its own log key. The empty result looks the same as a decrypted empty
// text.
std::string Fail(std::string_view kind, std::string_view message) {
  platform::LogOnce(std::string("vex-decrypt-").append(kind), message);
  return {};
}

}  // namespace

// Returns Base64 on a single line, or an empty string on failure. Empty input is no failure: it
// becomes one block of padding, which encodes to 24 characters.
std::string VexCommonUtils::Encrypt(const std::string& str) {
  const unsigned char* key = Key();
  if (!key) return {};
  if (str.size() > kMaxText) {
    platform::LogOnce("vex-encrypt-size", "encrypt: the text is too long");
    return {};
  }
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // PKCS7 adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, within the 36
  // reserved.
  std::string cipher(str.size() + kBlock, '\0');
  int written = 0;
  int tail = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr) != 1 ||
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                        reinterpret_cast<const unsigned char*>(str.data()), static_cast<int>(str.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + written, &tail) != 1) {
    platform::LogOnce("vex-encrypt", "encryption failed");
    return {};
  }
  // Update writes the whole blocks and Final the padded last one: for 20 bytes, 16 and 16.
  cipher.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
  // Every 3 bytes, rounded up, become 4 characters, so 32 bytes need 44. The extra one holds the
  // NUL that EVP_EncodeBlock appends; the resize below drops it.
  std::string text(4 * ((cipher.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::string VexCommonUtils::Decrypt(const std::string& str) {
  const unsigned char* key = Key();
  if (!key) return {};
  // Checked before decoding, because the length is later narrowed to int.
  if (str.size() > kMaxText) return Fail("size", "decrypt: the text is too long");
  std::string cipher;
  if (!DecodeBase64(str, cipher)) return Fail("base64", "decrypt: the text is not Base64");
  // Padding makes each cipher text at least one full block, so an empty or partial one cannot come
  // from Encrypt.
  if (cipher.empty() || cipher.size() % kBlock != 0)
    return Fail("length", "decrypt: the cipher text is no whole number of blocks");
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // EVP asks for up to a block of room beyond the input while decrypting.
  std::string plain(cipher.size() + kBlock, '\0');
  int written = 0;
  int tail = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                        reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size())) != 1)
    return Fail("cipher", "decrypt: the cipher failed");
  // Update holds back the last block until its padding can be checked here, so plain is incomplete
  // before this call succeeds.
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &tail) != 1)
    return Fail("padding", "decrypt: bad padding (wrong key or damaged text)");
  plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
  // A wrong key can still produce valid padding by chance, for instance a last byte of 1, so this
  // is a second test. It also means that text which was not UTF-8 when encrypted cannot be read
  // back.
  if (!bridge::IsValidUtf8(plain)) return Fail("utf8", "decrypt: the plain text is not UTF-8 (wrong key?)");
  return plain;
}
