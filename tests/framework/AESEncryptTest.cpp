/*
 * Checks encryption and decryption in both byte and Base64 form: output sizes, round trips,
 * damaged or malformed input, and the rules for the key. The byte form is a 16-byte IV followed by
 * AES-CBC cipher text with padding, and the text form is the Base64 of such bytes. The key comes
 * from the shared Settings object, so a test can swap it between two calls and the next call must
 * use the new one.
 */
#include "framework/AESEncrypt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "framework/CryptographicException.h"
#include "framework/FormatException.h"

namespace ramparion {
namespace {

class AESEncryptTest : public ::testing::Test {
  protected:
    // Settings is shared by the whole process. Resetting it here, even after a failed assertion,
    // keeps a replaced key from reaching the next test.
    void TearDown() override { engine::Settings::Instance().ResetForTest(); }
    void UseKey(const std::string& key) {
        engine::Settings::Instance().SetForTest("aes_key_text", key);
    }
    // Exactly 32 ASCII characters, as the key check demands.
    static constexpr const char* kOtherKey = "0123456789abcdef0123456789ABCDEF";
};

TEST_F(AESEncryptTest, SizesFollowThePadding) {
    struct Case {
        size_t plainBytes;
        size_t encryptedBytes;
    };
    // The size is 16 bytes of IV plus the text padded up to the next whole block, with a full
    // extra block when it already fits. So 15 bytes give 16 + 16 = 32, while 16 bytes give 16 + 32
    // = 48.
    const Case cases[] = {{0, 32}, {1, 32}, {15, 32}, {16, 48}, {17, 48}, {31, 48}, {32, 64}};
    for (const auto& c : cases) {
        const std::string plain(c.plainBytes, 'x');
        EXPECT_EQ(AESEncrypt::EncryptToByte(plain).size(), c.encryptedBytes) << c.plainBytes;
    }
    // Base64 turns each started group of three bytes into four characters, so 32 bytes become 11 x
    // 4 = 44.
    EXPECT_EQ(AESEncrypt::EncryptToString("").size(), 44u);
}

TEST_F(AESEncryptTest, RoundTripsIncludingNonAscii) {
    // The texts include one that fills a block exactly, one with bytes above 0x7F, and one of 5003
    // bytes that spans many blocks.
    const std::string texts[] = {"", "hello", std::string(16, 'a'),
                                 "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
                                 std::string(5000, 'z') + "end"};
    for (const auto& text : texts) {
        EXPECT_EQ(AESEncrypt::DecryptFromByte(AESEncrypt::EncryptToByte(text)), text);
        EXPECT_EQ(AESEncrypt::DecryptFromString(AESEncrypt::EncryptToString(text)), text);
    }
}

TEST_F(AESEncryptTest, SameTextTwiceGivesDifferentOutputs) {
    const auto first = AESEncrypt::EncryptToByte("same text");
    const auto second = AESEncrypt::EncryptToByte("same text");
    EXPECT_NE(first, second);
    // The first 16 bytes are the IV, so a difference there shows that each call picked its own.
    // Both outputs still decrypt because the IV travels with the data.
    EXPECT_NE(std::vector<uint8_t>(first.begin(), first.begin() + 16),
              std::vector<uint8_t>(second.begin(), second.begin() + 16));
    EXPECT_EQ(AESEncrypt::DecryptFromByte(first), "same text");
    EXPECT_EQ(AESEncrypt::DecryptFromByte(second), "same text");
}

TEST_F(AESEncryptTest, DamagedLastBlockNeverGivesTheOriginal) {
    const std::string text = "the player's backup, two blocks long";
    const auto good = AESEncrypt::EncryptToByte(text);
    // The 36 text bytes are padded to 48, so the last block holds 4 bytes of text and 12 of
    // padding. A flipped bit garbles that whole block on decryption. This usually breaks the
    // padding and throws, but the garbled bytes may happen to end in valid padding, so a different
    // text is accepted as well.
    for (size_t i = good.size() - 16; i < good.size(); ++i) {
        auto bad = good;
        bad[i] ^= 0x01;
        try {
            EXPECT_NE(AESEncrypt::DecryptFromByte(bad), text) << "byte " << i;
        } catch (const CryptographicException&) {
        }
    }
}

TEST_F(AESEncryptTest, WrongKeyNeverGivesTheOriginal) {
    const std::string text = "written under the shipped key";
    const auto data = AESEncrypt::EncryptToByte(text);
    UseKey(kOtherKey);
    // As with a damaged block, a wrong key may either throw or yield some other text; just getting
    // the original back is a failure.
    try {
        EXPECT_NE(AESEncrypt::DecryptFromByte(data), text);
    } catch (const CryptographicException&) {
    }
}

TEST_F(AESEncryptTest, BadLengthsFail) {
    // Sixteen bytes of text give 48 bytes of data, which the cases below cut to 15, 16 and 47.
    const auto data = AESEncrypt::EncryptToByte("sixteen byte txt");
    EXPECT_THROW(AESEncrypt::DecryptFromByte(std::vector<uint8_t>(data.begin(), data.begin() + 15)),
                 CryptographicException);
    EXPECT_THROW(AESEncrypt::DecryptFromByte({}), CryptographicException);
    // The IV alone, and a cipher text that is not whole blocks.
    EXPECT_THROW(AESEncrypt::DecryptFromByte(std::vector<uint8_t>(data.begin(), data.begin() + 16)),
                 CryptographicException);
    EXPECT_THROW(AESEncrypt::DecryptFromByte(std::vector<uint8_t>(data.begin(), data.end() - 1)),
                 CryptographicException);
}

TEST_F(AESEncryptTest, TextFormAndByteFormAgree) {
    const std::string text = "same plaintext";
    const auto bytes = AESEncrypt::EncryptToByte(text);
    EXPECT_EQ(AESEncrypt::DecryptFromByte(bytes), text);
    // The two forms are compared by what they decrypt to, since a fresh IV makes the encrypted
    // outputs differ on each call.
    EXPECT_EQ(AESEncrypt::DecryptFromString(AESEncrypt::EncryptToString(text)), text);
}

TEST_F(AESEncryptTest, TextThatIsNotBase64FailsWithAFormatError) {
    EXPECT_THROW(AESEncrypt::DecryptFromString("not base64!"), FormatException);
    const std::string good = AESEncrypt::EncryptToString("x");
    // Dropping one of the 44 characters leaves a length that is not a multiple of four; the added
    // line break shows that white space is not skipped.
    EXPECT_THROW(AESEncrypt::DecryptFromString(good.substr(1)), FormatException);
    EXPECT_THROW(AESEncrypt::DecryptFromString(good + "\n"), FormatException);
}

TEST_F(AESEncryptTest, KeyMustBeExactly32AsciiCharactersAndIsNeverShown) {
    const std::string badKeys[] = {"short", std::string(33, 'k'), std::string(31, 'k'),
                                   std::string(30, 'k') + "\xC3\xA9"};  // 32 bytes, not ASCII
    for (const auto& key : badKeys) {
        UseKey(key);
        try {
            AESEncrypt::EncryptToByte("x");
            // ADD_FAILURE records the problem and lets the loop go on to the remaining keys, where
            // FAIL would leave the test.
            ADD_FAILURE() << "accepted a key of " << key.size() << " bytes";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("aes_key_text"), std::string::npos) << message;
            // The message has to name the setting so that it can be found, but must not repeat the
            // key's value.
            EXPECT_EQ(message.find(key), std::string::npos) << "key shown in: " << message;
        }
    }
}

// Made by another AES-256-CBC implementation: the IV 00..0f, then the cipher text of
// "Ramparion backup" (16 bytes, so a whole padding block follows).
TEST_F(AESEncryptTest, ReadsTheStandardLayoutOfAnotherImplementation) {
    UseKey(kOtherKey);
    std::vector<uint8_t> data;
    // A fixed IV makes this input repeatable. The check goes one way, because encrypting picks a
    // new IV and could not reproduce these bytes.
    for (uint8_t i = 0; i < 16; ++i) data.push_back(i);
    const uint8_t cipher[] = {0xfc, 0xdf, 0xcb, 0x2a, 0x89, 0xe5, 0x51, 0xcb, 0xc4, 0xf3, 0xad,
                              0xbb, 0x83, 0x22, 0x26, 0xae, 0x3e, 0xd6, 0x51, 0x01, 0x0e, 0x21,
                              0x7c, 0xb4, 0x6e, 0x08, 0x95, 0x2b, 0x30, 0x2b, 0x90, 0x27};
    data.insert(data.end(), std::begin(cipher), std::end(cipher));
    EXPECT_EQ(AESEncrypt::DecryptFromByte(data), "Ramparion backup");
}

TEST_F(AESEncryptTest, DataWrittenUnderOneKeyIsReadOnlyUnderIt) {
    UseKey(kOtherKey);
    const auto data = AESEncrypt::EncryptToByte("portable");
    EXPECT_EQ(AESEncrypt::DecryptFromByte(data), "portable");
    engine::Settings::Instance().ResetForTest();  // back to the shipped key
    try {
        EXPECT_NE(AESEncrypt::DecryptFromByte(data), "portable");
    } catch (const CryptographicException&) {
    }
}

}  // namespace
}  // namespace ramparion
