#pragma once
// The outcome of one transport request, mapped to the statuses the clients read: 0 when no
// answer came, 408 when the transport timed out.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
struct HttpResponse;
}

namespace ramparion::RestClient {

class RawResponse {
  public:
    static RawResponse Create(const engine::HttpResponse& request);

    int32_t HttpStatusCode = 0;
    int64_t RawResponseCode = 0;
    std::string RawResult;
    std::string RawError;
    std::optional<std::string> RawData;
    // Whether the request left the machine, so the server may have applied it.
    bool RequestSent = false;
};

}  // namespace ramparion::RestClient
