#pragma once
// Base of every REST client: its server's base address, time-out and headers, relative paths
// turned into full addresses, and raw answers parsed into Response<T>.
#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "services/restclient/CoreRestClient.h"
#include "services/restclient/RawResponse.h"
#include "services/restclient/RecordJson.h"
#include "services/restclient/Response.h"

namespace ramparion::RestClient {

class BaseRestClient {
  public:
    virtual ~BaseRestClient() = default;

    // Request time-out in whole seconds.
    virtual int32_t Timeout() const = 0;
    // Ends with "/".
    virtual std::string BaseUrl() const = 0;
    virtual RequestHeaders GetRequestHeaders() const { return std::nullopt; }
    // No separator added or removed: paths start without "/".
    virtual std::string GetFullUrl(const std::string& relativeUrl) const {
        return BaseUrl() + relativeUrl;
    }

    engine::Task<RawResponse> HttpGet(const std::string& relativeUrl) const;
    engine::Task<RawResponse> HttpPost(const std::string& relativeUrl,
                                       const std::string& body) const;

    // Any status but 200 gives an Error (read from the body, else empty) with the raw status; a
    // 200 with a body gives Data. A 200 body that is not a T throws the parser's error.
    template <RecordJson::Record T>
    static Response<T> ParseRes(const RawResponse& rawRes) {
        Response<T> res;
        res.HttpStatusCode = rawRes.HttpStatusCode;
        if (rawRes.HttpStatusCode != 200) {
            res.Error = ParseError(rawRes);
            return res;
        }
        if (rawRes.RawData && !rawRes.RawData->empty())
            res.Data = RecordJson::Parse<T>(*rawRes.RawData);
        return res;
    }

  private:
    static ErrorResponse ParseError(const RawResponse& rawRes);
};

}  // namespace ramparion::RestClient
