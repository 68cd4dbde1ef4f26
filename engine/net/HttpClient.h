#pragma once
// HTTP requests on libcurl's multi interface, advanced once a frame in the routine phase: the
// frame never waits on the network, and every request ends on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Application;

// The transport's result categories.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
std::string_view HttpResultName(HttpResult result);

struct HttpRequest {
    static constexpr size_t kDefaultMaxBodyBytes = size_t{4} << 20;

    std::string method = "GET";  // GET, POST, PUT, DELETE or HEAD
    std::string url;             // http or https only
    // Sent in this order. Names must be header tokens; no CR, LF or NUL anywhere.
    std::vector<std::pair<std::string, std::string>> headers;
    // Uploaded as the request's content when set (an empty text sends Content-Length: 0).
    std::optional<std::string> body;
    bool receiveBody = true;
    double timeoutSeconds = 10;
    // A longer answer ends the request as a processing failure.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int64_t responseCode = 0;  // 0 when no status line came back
    std::string error;         // empty on success
    std::optional<std::string> body;
    // Whether any of the request left this machine; a server may have acted on it then.
    bool requestSent = false;
};

class HttpClient {
  public:
    // Error texts of the two failures callers tell apart.
    static constexpr const char* kTimeoutError = "Request timeout";
    static constexpr const char* kCannotConnectError = "Cannot connect to destination host";

    explicit HttpClient(Application& app);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request now; the task ends in the routine phase of a later frame. Throws
    // std::invalid_argument for an unknown method or a header that could split the request.
    Task<HttpResponse> Send(HttpRequest request);

    size_t InFlight() const { return transfers_.size(); }
    // Moves every transfer on without blocking and ends those that finished.
    void Poll();

  private:
    struct Transfer;
    void Finish(Transfer& transfer, int code);

    Application& app_;
    void* multi_ = nullptr;
    uint64_t hook_ = 0;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
