#pragma once
// Base of the game server's clients. Every GET and POST takes one road: block clicks, show the
// waiting popup when the answer is slow, retry while the server cannot be reached, parse the
// answer and react to its status (message, alert with reload, reload, log line).
//
// The road copies what it needs of the client before its first wait, so a client may be
// disposed while its requests still run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "services/restclient/BaseRestClient.h"
#include "services/restclient/ErrorCode.h"

namespace ramparion::RestClient {

class MardunBaseRestClient : public BaseRestClient {
  public:
    static constexpr const char* URL_REPORT_CLIENT_BUG = "api/v1.0/system/report_client_bug";
    static constexpr int kMaxTries = 3;
    static constexpr double kRetryPauseSeconds = 0.5;
    static constexpr const char* kBaseUrlSetting = "server_base_address";
    // The error type of a 200 answer whose body is not the expected record.
    static constexpr const char* kInvalidBodyType = "InvalidResponseBody";

    // Codes of 400 answers that no client shows.
    static const std::vector<Define::ErrorCode> ErrorCodesIgnoreToAlertOnUI;

    // Seconds of real time before the waiting popup comes up.
    float TimeoutShowPopupWaitingConn = 4;

    int32_t Timeout() const override { return 10; }
    // The setting "server_base_address". Throws std::runtime_error when it is not an HTTPS
    // address ending with "/" (plain HTTP only on the loopback).
    std::string BaseUrl() const override;
    // "Authorization: Bearer <token>" while the account holds a well-formed token.
    RequestHeaders GetRequestHeaders() const override;
    virtual void Dispose() {}
    virtual std::vector<Define::ErrorCode> GetErrorCodeIgnoreToAlertOnUI() const { return {}; }
    virtual std::vector<std::string> GetURLIgnoreToPreventClickUntilResponseConn() const {
        return {};
    }
    virtual std::vector<Define::ErrorCode> GetErrorCodeIgnoreToReportServerBug() const {
        return {};
    }

    template <RecordJson::Record T>
    engine::Task<Response<T>> HttpGet(std::string relativeUrl) {
        RequestScope scope = BeforeWebRequest(std::move(relativeUrl), false, std::string());
        RawResponse raw = co_await SendWithTries(scope);
        Response<T> res = ParseAnswer<T>(scope, raw);
        AfterWebRequest(scope, res.HttpStatusCode, res.Error);
        co_return res;
    }
    template <RecordJson::Record T>
    engine::Task<Response<T>> HttpPost(std::string relativeUrl, std::string requestBody) {
        RequestScope scope = BeforeWebRequest(std::move(relativeUrl), true, std::move(requestBody));
        RawResponse raw = co_await SendWithTries(scope);
        Response<T> res = ParseAnswer<T>(scope, raw);
        AfterWebRequest(scope, res.HttpStatusCode, res.Error);
        co_return res;
    }

    static bool IsAllowedBaseUrl(std::string_view url);
    // Only the characters of a bearer token: nothing can end the header line early.
    static bool IsBearerToken(std::string_view token);

  protected:
    // One request's copy of the client and its overlays. Whatever way the request ends, the
    // destructor gives back what it still holds.
    struct RequestScope {
        std::string relativeUrl;
        std::string fullUrl;
        bool post = false;
        std::string body;
        int32_t timeout = 0;
        RequestHeaders headers;
        bool silent = false;        // the error report: no overlays, one try, no reactions
        bool blocksClicks = false;  // shown the click blocker
        std::vector<int32_t> codesWithoutMessage;
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
        bool released = false;

        RequestScope() = default;
        RequestScope(RequestScope&& other) noexcept;
        RequestScope& operator=(RequestScope&&) = delete;
        ~RequestScope();
        void Release();
    };

    RequestScope BeforeWebRequest(std::string relativeUrl, bool post, std::string body) const;
    static engine::Task<RawResponse> SendWithTries(const RequestScope& scope);
    static void AfterWebRequest(RequestScope& scope, int32_t status,
                                const std::optional<ErrorResponse>& error);
    static engine::Task<void> TimerForShowPopupWaitingConnection(float seconds,
                                                                 std::shared_ptr<bool> cancelled);

  private:
    template <RecordJson::Record T>
    static Response<T> ParseAnswer(const RequestScope& scope, const RawResponse& raw) {
        try {
            return ParseRes<T>(raw);
        } catch (const std::exception&) {
            // The overlays must still come down, and the caller gets an error, not a fault.
            LogInvalidBody(scope.relativeUrl);
            Response<T> res;
            res.HttpStatusCode = raw.HttpStatusCode;
            res.Error = ErrorResponse{raw.HttpStatusCode, kInvalidBodyType, 0, std::string()};
            return res;
        }
    }
    static void LogInvalidBody(const std::string& relativeUrl);
};

}  // namespace ramparion::RestClient
