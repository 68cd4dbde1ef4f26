#include "services/restclient/RawResponse.h"

#include "engine/net/HttpClient.h"

namespace ramparion::RestClient {

RawResponse RawResponse::Create(const engine::HttpResponse& request) {
    RawResponse raw;
    const auto code = static_cast<int32_t>(request.responseCode);
    switch (request.result) {
        case engine::HttpResult::ConnectionError:
            // A transfer cut after a 200 status line is no answer: its body is lost, and a 200
            // without data would read as success.
            if (code != 0 && code != 200)
                raw.HttpStatusCode = code;
            else if (request.error == engine::HttpClient::kTimeoutError)
                raw.HttpStatusCode = 408;
            break;
        case engine::HttpResult::DataProcessingError:
            // An answer too long to keep is no usable answer.
            break;
        default:
            raw.HttpStatusCode = code;
            raw.RawData = request.body;
            break;
    }
    raw.RawResponseCode = request.responseCode;
    raw.RawResult = std::string(engine::HttpResultName(request.result));
    raw.RawError = request.error;
    raw.RequestSent = request.requestSent;
    return raw;
}

}  // namespace ramparion::RestClient
