/*
 * Turns a method, address, time-out and headers into an engine request, sends it once and converts
 * the outcome to a RawResponse. The public methods differ only in how they fill the request; all
 * of them end in Send. Retrying and reacting to a status are left to the callers.
 */
#include "services/restclient/CoreRestClient.h"

#include "engine/core/Application.h"
#include "engine/net/HttpClient.h"

namespace ramparion::RestClient {
namespace {

// No headers and an empty list give the same request. The headers are copied, so the caller's list
// is not needed afterwards.
engine::HttpRequest MakeRequest(const char* method, std::string url, int32_t timeout,
                                const RequestHeaders& headers) {
    engine::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.timeoutSeconds = timeout;
    if (headers)
        for (const RequestHeader& h : *headers) request.headers.emplace_back(h.Key, h.Value);
    return request;
}

}  // namespace

engine::Task<RawResponse> CoreRestClient::HttpGet(std::string url, int32_t timeout,
                                                  RequestHeaders headers) {
    return Send(MakeRequest("GET", std::move(url), timeout, headers));
}

engine::Task<RawResponse> CoreRestClient::HttpPost(std::string url, int32_t timeout,
                                                   std::string body, RequestHeaders headers) {
    engine::HttpRequest request = MakeRequest("POST", std::move(url), timeout, headers);
    // Appended behind the caller's headers without looking for one of the same name, so callers
    // leave the content type out.
    request.headers.emplace_back("Content-Type", ContentType);
    if (!body.empty()) request.body = std::move(body);
    return Send(std::move(request));
}

engine::Task<RawResponse> CoreRestClient::HttpPut(std::string url, int32_t timeout,
                                                  std::string body, RequestHeaders headers) {
    engine::HttpRequest request = MakeRequest("PUT", std::move(url), timeout, headers);
    request.headers.emplace_back("Content-Type", ContentType);
    // Unlike HttpPost, this assigns the body even when it is empty.
    request.body = std::move(body);
    return Send(std::move(request));
}

engine::Task<RawResponse> CoreRestClient::HttpDelete(std::string url, int32_t timeout) {
    engine::HttpRequest request = MakeRequest("DELETE", std::move(url), timeout, std::nullopt);
    request.receiveBody = false;
    return Send(std::move(request));
}

engine::Task<RawResponse> CoreRestClient::HttpHead(std::string url, int32_t timeout) {
    engine::HttpRequest request = MakeRequest("HEAD", std::move(url), timeout, std::nullopt);
    // An HTTP answer to HEAD carries no body, so there is none to wait for.
    request.receiveBody = false;
    return Send(std::move(request));
}

// Takes the request by value: it lives in the coroutine while the exchange runs, whatever happens
// to the caller's strings.
engine::Task<RawResponse> CoreRestClient::Send(engine::HttpRequest request) {
    // A coroutine, so a refused request faults the task instead of throwing at the caller.
    engine::HttpResponse response =
        co_await engine::Application::Current().Service<engine::HttpClient>().Send(
            std::move(request));
    co_return RawResponse::Create(response);
}

}  // namespace ramparion::RestClient
