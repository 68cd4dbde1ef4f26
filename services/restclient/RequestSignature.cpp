/*
 * Signs a request by drawing salts, joining them with the fields and hashing the text. The
 * one-argument Sign only supplies the configured salt list.
 */
#include "services/restclient/RequestSignature.h"

#include "data/config/Define/EncryptSalts.h"
#include "framework/Helper.h"

namespace ramparion::RestClient {

RequestSignature RequestSignature::Sign(const std::vector<std::string>& fields) {
    return Sign(Define::EncryptSalts::ListSalt(), fields);
}

RequestSignature RequestSignature::Sign(const std::vector<std::string>& listSalt,
                                        const std::vector<std::string>& fields) {
    RequestSignature signature;
    // Drawn once and kept: the hash below must use the same positions that are sent.
    signature.salt_indices = Helper::GetSaltIndicies(listSalt);
    signature.magic_hash =
        Helper::CreateMD5(SignedText(Helper::GetSalts(listSalt, signature.salt_indices), fields));
    return signature;
}

std::string RequestSignature::SignedText(const std::vector<std::string>& salts,
                                         const std::vector<std::string>& fields) {
    // Salts a and b with fields 7 and 12 give "a,b:7:12"; field order changes the hash.
    std::string text;
    for (size_t i = 0; i < salts.size(); ++i) {
        if (i > 0) text += ',';
        text += salts[i];
    }
    for (const std::string& field : fields) text += ':' + field;
    return text;
}

}  // namespace ramparion::RestClient
