#pragma once
// Performs one HTTP request with a time-out and headers and maps its outcome to a RawResponse.
// The request runs on the engine's HTTP client, so the frame never waits for it; it knows
// nothing of servers, tokens or popups.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "framework/Singleton.h"
#include "services/restclient/RawResponse.h"
#include "services/restclient/RequestHeader.h"

namespace engine {
struct HttpRequest;
}

namespace ramparion::RestClient {

using RequestHeaders = std::optional<std::vector<RequestHeader>>;

class CoreRestClient : public Singleton<CoreRestClient> {
  public:
    static constexpr const char* ContentType = "application/json";

    // `timeout` in whole seconds. A header that could split the request faults the task.
    engine::Task<RawResponse> HttpGet(std::string url, int32_t timeout,
                                      RequestHeaders headers = {});
    // An empty body sends no content, still typed as JSON.
    engine::Task<RawResponse> HttpPost(std::string url, int32_t timeout, std::string body,
                                       RequestHeaders headers = {});
    engine::Task<RawResponse> HttpPut(std::string url, int32_t timeout, std::string body,
                                      RequestHeaders headers = {});
    // No headers, no body either way.
    engine::Task<RawResponse> HttpDelete(std::string url, int32_t timeout);
    engine::Task<RawResponse> HttpHead(std::string url, int32_t timeout);

  private:
    engine::Task<RawResponse> Send(engine::HttpRequest request);
};

}  // namespace ramparion::RestClient
