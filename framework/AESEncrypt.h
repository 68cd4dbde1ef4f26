#pragma once
// AES-256-CBC with PKCS#7 padding: the one place that turns text into encrypted bytes and back.
#include <cstdint>
#include <string>
#include <vector>

namespace ramparion {

// Byte form: a fresh random 16-byte IV, then the cipher text; a text of n UTF-8 bytes gives
// 16 + 16 * (n / 16 + 1) bytes. Text form: the byte form in standard Base64. The key is the UTF-8
// bytes of the setting "aes_key_text", exactly 32 ASCII characters, the same on every install
// that reads another's backups. No state is kept, so any thread may call.
class AESEncrypt {
  public:
    static std::vector<uint8_t> EncryptToByte(const std::string& plainText);
    static std::string EncryptToString(const std::string& plainText);
    // Throws CryptographicException for fewer than 16 bytes, a wrong key, damaged data or a cipher
    // text that is not whole blocks.
    static std::string DecryptFromByte(const std::vector<uint8_t>& combinedData);
    // Also throws FormatException for text that is not valid Base64.
    static std::string DecryptFromString(const std::string& combinedString);
    // The same, but the decrypted bytes as they are: broken UTF-8 is not replaced, so a caller
    // that must refuse damaged text can tell.
    static std::string DecryptRawFromString(const std::string& combinedString);

    // The validated key text. Throws std::runtime_error when the setting is missing or not
    // exactly 32 ASCII characters; the value itself never appears in a message or the log.
    static std::string KeyString();
    // The same rule for a given text (the data check uses it); throws the same message.
    static void CheckKeyText(const std::string& key);

    static constexpr size_t IvLength = 16;

  private:
    static std::string DecryptRaw(const std::vector<uint8_t>& combinedData);
};

}  // namespace ramparion
