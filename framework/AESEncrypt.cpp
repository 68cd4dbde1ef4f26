/*
 * Encrypts and decrypts text through OpenSSL's EVP interface. Encryption puts a new IV at the
 * front of its output and the cipher text after it, and decryption reads both back from those
 * places. The string forms wrap the byte forms in Base64. Both decrypting paths share DecryptRaw
 * and differ only in whether the result then passes through Utf8Text::Sanitize. The key is fetched
 * from the settings and checked on each call.
 */
#include "framework/AESEncrypt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Settings.h"
#include "framework/Base64.h"
#include "framework/CryptographicException.h"
#include "framework/Utf8Text.h"

namespace ramparion {

namespace {

constexpr const char* kKeySetting = "aes_key_text";
constexpr size_t kKeyLength = 32;

// Lets unique_ptr free the context, so it is also released when an exception leaves the function.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

CipherContext NewContext() {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CryptographicException("Cannot create the AES cipher");
    return ctx;
}

}  // namespace

std::string AESEncrypt::KeyString() {
    const std::string key = engine::Settings::Instance().GetString(kKeySetting);
    CheckKeyText(key);
    return key;
}

void AESEncrypt::CheckKeyText(const std::string& key) {
    bool ascii = true;
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // as less than 0x80.
    for (const char c : key) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // AES-256 needs 32 key bytes, and OpenSSL reads them from a bare pointer without a length, so
    // a shorter key must not get past this point.
    if (key.size() != kKeyLength || !ascii)
        throw std::runtime_error(std::string("Setting ") + kKeySetting +
                                 " must be exactly 32 ASCII characters");
}

std::vector<uint8_t> AESEncrypt::EncryptToByte(const std::string& plainText) {
    const std::string key = KeyString();
    // Leaves one spare block because the padding adds 1 to 16 bytes: 20 bytes of text reserve 16 +
    // 20 + 16 = 52 and use 16 + 32 = 48. The resize at the end cuts off the rest.
    std::vector<uint8_t> out(IvLength + plainText.size() + 16);
    if (RAND_bytes(out.data(), static_cast<int>(IvLength)) != 1)
        throw CryptographicException("Cannot make a random IV");

    auto ctx = NewContext();
    int written = 0, last = 0;
    // The chain stops at the first step that fails, so `written` has been set before the final
    // step uses it as an offset.
    const bool ok =
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), out.data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out.data() + IvLength, &written,
                          reinterpret_cast<const unsigned char*>(plainText.data()),
                          static_cast<int>(plainText.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out.data() + IvLength + written, &last) == 1;
    if (!ok) throw CryptographicException("Encryption failed");
    out.resize(IvLength + static_cast<size_t>(written + last));
    return out;
}

std::string AESEncrypt::EncryptToString(const std::string& plainText) {
    return Base64::Encode(EncryptToByte(plainText));
}

std::string AESEncrypt::DecryptFromByte(const std::vector<uint8_t>& combinedData) {
    return Utf8Text::Sanitize(DecryptRaw(combinedData));
}

std::string AESEncrypt::DecryptRaw(const std::vector<uint8_t>& combinedData) {
    // Without this check the subtraction below would wrap around to a huge size. An IV with
    // nothing after it passes here but fails in the final step, which needs a whole block.
    if (combinedData.size() < IvLength)
        throw CryptographicException("Encrypted data is shorter than its 16-byte IV");
    const std::string key = KeyString();
    const size_t cipherLength = combinedData.size() - IvLength;
    std::string plain(cipherLength + 16, '\0');

    auto ctx = NewContext();
    int written = 0, last = 0;
    auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
    const bool ok =
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           combinedData.data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), plainBytes, &written, combinedData.data() + IvLength,
                          static_cast<int>(cipherLength)) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), plainBytes + written, &last) == 1;
    if (!ok) throw CryptographicException("Padding is invalid and cannot be removed.");
    // Drops the padding: the 32 cipher bytes of a 20-byte text give 16 from the update and 4 from
    // the final step.
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}

std::string AESEncrypt::DecryptFromString(const std::string& combinedString) {
    return DecryptFromByte(Base64::Decode(combinedString));
}

std::string AESEncrypt::DecryptRawFromString(const std::string& combinedString) {
    return DecryptRaw(Base64::Decode(combinedString));
}

}  // namespace ramparion
