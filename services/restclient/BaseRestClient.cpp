/*
 * Sends a relative path once through CoreRestClient with the client's own time-out and headers,
 * and reads error bodies for ParseRes.
 */
#include "services/restclient/BaseRestClient.h"

namespace ramparion::RestClient {

// Not a coroutine: an exception from GetFullUrl reaches the caller directly instead of faulting
// the task.
engine::Task<RawResponse> BaseRestClient::HttpGet(const std::string& relativeUrl) const {
    return CoreRestClient::Instance().HttpGet(GetFullUrl(relativeUrl), Timeout(),
                                              GetRequestHeaders());
}

engine::Task<RawResponse> BaseRestClient::HttpPost(const std::string& relativeUrl,
                                                   const std::string& body) const {
    return CoreRestClient::Instance().HttpPost(GetFullUrl(relativeUrl), Timeout(), body,
                                               GetRequestHeaders());
}

ErrorResponse BaseRestClient::ParseError(const RawResponse& rawRes) {
    ErrorResponse error;
    if (rawRes.RawData) {
        try {
            if (auto parsed = RecordJson::Parse<ErrorResponse>(*rawRes.RawData)) error = *parsed;
        } catch (const std::exception&) {
            // Not an error record (an HTML page, a truncated text): the empty one below.
            error = ErrorResponse{};
        }
    }
    // Set after parsing, because the record has a field of this name: a 400 whose body says 500
    // stays 400.
    error.httpStatusCode = rawRes.HttpStatusCode;
    return error;
}

}  // namespace ramparion::RestClient
