#pragma once
// The error body of the game server; `code` holds an ErrorCode, 0 when no record could be read.
#include <cstdint>
#include <string>

namespace ramparion::RestClient {

struct ErrorResponse {
    static constexpr bool kServerRecord = true;
    int32_t httpStatusCode = 0;
    std::string type;
    int32_t code = 0;
    std::string message;

    template <class V>
    void Visit(V&& v) {
        v("httpStatusCode", httpStatusCode);
        v("type", type);
        v("code", code);
        v("message", message);
    }
};

}  // namespace ramparion::RestClient
