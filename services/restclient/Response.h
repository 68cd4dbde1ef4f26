#pragma once
// The typed envelope the clients hand to their callers; made on the client, never sent.
#include <cstdint>
#include <optional>

#include "services/restclient/ErrorResponse.h"

namespace ramparion::RestClient {

template <class T>
struct Response {
    int32_t HttpStatusCode = 0;
    // Set for every status other than 200.
    std::optional<ErrorResponse> Error;
    // Set for status 200 with a body.
    std::optional<T> Data;
};

}  // namespace ramparion::RestClient
