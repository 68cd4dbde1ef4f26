/*
 * Runs each request as a libcurl easy handle on one shared multi handle, which a phase hook polls.
 * Send checks the request, moves it into a heap-held Transfer and hands that to curl. Poll drives
 * curl and collects what has ended; Finish turns curl's code and the HTTP status into a response,
 * drops the Transfer and completes its task. Curl keeps raw pointers to the Transfer and its body,
 * so both must stay in place until the handle is removed.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/Application.h"

namespace engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

void CheckHeader(const std::string& name, const std::string& value) {
    // The empty check is separate because all_of is true for an empty range.
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar))
        throw std::invalid_argument("Request header name is not a token");
    // Each header is handed to curl as one "name: value" C string, so a line break could begin
    // another header and a NUL would cut the value short.
    for (char c : value)
        if (c == '\r' || c == '\n' || c == '\0')
            throw std::invalid_argument("Request header " + name + " holds a line break");
}

}  // namespace

std::string_view HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "InProgress";
}

// Owns everything one request needs while curl works on it. Its handle must leave the multi handle
// before the destructor cleans it up.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string received;
    bool tooLong = false;
    TaskCompletionSource<HttpResponse> done;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Reporting all bytes as taken discards the body while the transfer goes on normally.
        if (!t.request.receiveBody) return n;
        // Checked before appending, so the buffer never exceeds the limit; a body of exactly
        // maxBodyBytes passes. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one
        // of 11 stops the transfer.
        if (t.received.size() + n > t.request.maxBodyBytes) {
            t.tooLong = true;
            return 0;  // curl ends the transfer with a write error
        }
        t.received.append(data, n);
        return n;
    }
};

HttpClient::HttpClient(Application& app) : app_(app) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
    hook_ = app_.AddPhaseHook(Phase::Routines, [this] { Poll(); });
}

HttpClient::~HttpClient() {
    // The hook captures this, so it goes first. Then the easy handles leave the multi handle
    // before they are cleaned up, and the multi handle is cleaned up last.
    app_.RemovePhaseHook(hook_);
    for (auto& t : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    static const std::vector<std::string_view> kMethods = {"GET", "POST", "PUT", "DELETE", "HEAD"};
    if (std::find(kMethods.begin(), kMethods.end(), request.method) == kMethods.end())
        throw std::invalid_argument("Unknown HTTP method " + request.method);
    for (const auto& [name, value] : request.headers) CheckHeader(name, value);

    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    const HttpRequest& r = t->request;
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("Cannot make an HTTP request");
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Whole milliseconds, fractions dropped: 2.5 seconds gives 2500. Curl reads 0 as no time
    // limit.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Peer and host checks stay at libcurl's defaults (on); nothing here may turn them off.
    if (r.method == "HEAD") {
        // NOBODY makes curl send HEAD and not wait for a body; changing only the method word would
        // leave it expecting one.
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    if (r.body) {
        // The explicit size lets the body hold NUL bytes. POSTFIELDS does not copy the data, which
        // is why the body lives in the Transfer.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body->size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body->data());
    } else if (r.method == "POST") {
        // Without this, a POST with no body would go out without a Content-Length; now it sends a
        // length of 0.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{0});
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
    }
    for (const auto& [name, value] : r.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip for larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK)
        throw std::runtime_error("Cannot start an HTTP request");
    // Taken before the move below, after which t is null. The Transfer itself stays at its
    // address, even when the vector grows.
    Task<HttpResponse> task = t->done.GetTask();
    transfers_.push_back(std::move(t));
    return task;
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    // One non-blocking look at every socket; curl is driven only when one is ready or one of
    // its timers is due, so idle requests cost the frame next to nothing.
    int ready = 0;
    curl_multi_wait(multi, nullptr, 0, 0, &ready);
    long dueInMs = -1;
    curl_multi_timeout(multi, &dueInMs);
    // A due time of 0 means a timer has run out and -1 that none is set. With no socket ready, 250
    // returns here and 0 goes on to drive curl.
    if (ready == 0 && dueInMs != 0) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    std::vector<std::pair<Transfer*, int>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        finished.emplace_back(t, static_cast<int>(msg->data.result));
    }
    // Ended after the read loop: a continuation may start new requests.
    for (auto& [t, code] : finished) Finish(*t, code);
}

void HttpClient::Finish(Transfer& transfer, int code) {
    HttpResponse res;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    long requestSize = 0;
    // Stays 0 when the connection fails before any request bytes go out, so a refused POST reports
    // requestSent as false.
    curl_easy_getinfo(transfer.easy, CURLINFO_REQUEST_SIZE, &requestSize);
    res.responseCode = status;
    res.requestSent = requestSize > 0;
    const auto result = static_cast<CURLcode>(code);
    if (result == CURLE_OK) {
        // A 404 is a ProtocolError but still carries its body. Redirects are not followed, so a
        // 302 counts as Success.
        res.result = status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
        if (transfer.request.receiveBody) res.body = std::move(transfer.received);
    } else if (transfer.tooLong) {
        res.result = HttpResult::DataProcessingError;
        res.error =
            "Response is longer than " + std::to_string(transfer.request.maxBodyBytes) + " bytes";
    } else {
        res.result = HttpResult::ConnectionError;
        switch (result) {
            case CURLE_OPERATION_TIMEDOUT:
                res.error = kTimeoutError;
                break;
            case CURLE_COULDNT_CONNECT:
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
                res.error = kCannotConnectError;
                break;
            default:
                res.error = curl_easy_strerror(result);
                break;
        }
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
    // Copied out because the erase destroys the Transfer, and the transfer reference must not be
    // used after it. The result is set last, when the list is already up to date for a
    // continuation that calls Send.
    TaskCompletionSource<HttpResponse> done = transfer.done;
    std::erase_if(transfers_, [&](const auto& p) { return p.get() == &transfer; });
    done.SetResult(std::move(res));
}

}  // namespace engine
