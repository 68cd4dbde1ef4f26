#pragma once
// The signature of a signed request: positions of freshly drawn salts and the MD5 of the
// salts joined with ",", then ":" and each signed field. The salts themselves never travel.
//
//   auto sig = RequestSignature::Sign({std::to_string(playerId), std::to_string(wave)});
#include <cstdint>
#include <string>
#include <vector>

namespace ramparion::RestClient {

struct RequestSignature {
    std::vector<int32_t> salt_indices;
    std::string magic_hash;

    // Over the salts of the setting "list_salt"; a new draw every call.
    static RequestSignature Sign(const std::vector<std::string>& fields);
    static RequestSignature Sign(const std::vector<std::string>& listSalt,
                                 const std::vector<std::string>& fields);
    // "salt,salt,...:field:field"
    static std::string SignedText(const std::vector<std::string>& salts,
                                  const std::vector<std::string>& fields);
};

}  // namespace ramparion::RestClient
