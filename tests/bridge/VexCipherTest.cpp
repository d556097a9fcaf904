#include <gtest/gtest.h>

#include <string>

#include "bridge/BridgeFixture.h"
#include "bridge/VexCommonUtils.h"

namespace {

class VexCipher : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    VexPlatform::SetEncryptKey("0123456789abcdef");
  }
};

// Computed apart from the game: printf '%s' TEXT | openssl enc -aes-128-ecb -K <hex of the key> -base64 -A
TEST_F(VexCipher, MatchesVectorsComputedByTheOpensslTool) {
  struct Case {
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"", "N3Ii4GGpJMWRzZwn6hY+1A=="},
      {"hello", "Z0x+8454yr2c7JwSWCOmOQ=="},
      {"时代大亨 Eras Tycoon", "si4iOVlzHPd34/Lme8aVUv1ba8DuS1zyiYSBRZkc5wU="},
      {"0123456789abcdef", "cnJ+iB7c/QEApxhoeQm1ZTdyIuBhqSTFkc2cJ+oWPtQ="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VexCommonUtils::Encrypt(c.plain), c.cipher) << c.plain;
    EXPECT_EQ(VexCommonUtils::Decrypt(c.cipher), c.plain) << c.cipher;
  }
}

TEST_F(VexCipher, RoundTripsEveryLengthAcrossBlockBoundaries) {
  std::string text;
  for (int n = 0; n < 70; ++n) {
    EXPECT_EQ(VexCommonUtils::Decrypt(VexCommonUtils::Encrypt(text)), text) << n;
    text += static_cast<char>('a' + n % 26);
  }
  EXPECT_TRUE(logs.empty());
}

TEST_F(VexCipher, UnreadableTextGivesNothing) {
  const char* bad[] = {
      "",                            // no cipher text at all
      "not base64!",                 // characters outside the alphabet
      "Z0x+8454yr2c7JwSWCOmOQ=",     // length not a multiple of four
      "Z0x+8454yr2c7JwS\nWCOmOQ==",  // a line break inside
      "Z0x=8454yr2c7JwSWCOmOQ==",    // padding in the middle
      "QUJD",                        // three bytes: not a whole block
      "QUJDREVGR0hJSktMTU5PUFFS",    // eighteen bytes
      "AAAAAAAAAAAAAAAAAAAAAA==",    // a whole block whose padding is wrong
  };
  for (const char* text : bad) EXPECT_EQ(VexCommonUtils::Decrypt(text), "") << text;
}

TEST_F(VexCipher, AnotherKeyNeverYieldsGarbage) {
  // The padding check turns most wrong keys away, the UTF-8 check the rest.
  for (int i = 0; i < 500; ++i) {
    VexPlatform::SetEncryptKey("0123456789abcdef");
    const std::string cipher = VexCommonUtils::Encrypt("存档 " + std::to_string(i));
    VexPlatform::SetEncryptKey("fedcba9876543210");
    EXPECT_EQ(VexCommonUtils::Decrypt(cipher), "") << i;
  }
}

TEST_F(VexCipher, WithoutAValidKeyNothingIsEncrypted) {
  for (const char* key : {"", "short", "0123456789abcdef0", "0123456789abcd\x01\x02"}) {
    VexPlatform::SetEncryptKey(key);
    EXPECT_EQ(VexCommonUtils::Encrypt("hello"), "") << key;
    EXPECT_EQ(VexCommonUtils::Decrypt("Z0x+8454yr2c7JwSWCOmOQ=="), "") << key;
  }
}

}  // namespace

namespace {

TEST_F(VexCipher, TextBeyondWhatOpensslCountsIsRefused) {
  const std::string huge((std::size_t{1} << 24) + 1, 'A');
  EXPECT_EQ(VexCommonUtils::Encrypt(huge), "");
  EXPECT_EQ(VexCommonUtils::Decrypt(huge), "");
}

}  // namespace
