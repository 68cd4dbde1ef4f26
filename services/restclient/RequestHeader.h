#pragma once
// One request header; a header list is sent in its order.
#include <string>

namespace ramparion::RestClient {

struct RequestHeader {
    std::string Key;
    std::string Value;
};

}  // namespace ramparion::RestClient
