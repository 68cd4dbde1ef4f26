#pragma once
// A reward granted by the server outside normal play, waiting for the home screen to credit it.
#include <string>
#include <vector>

#include "state/records/Resource.h"

namespace ramparion::GameData {

struct UnusualReward {
    std::string Message;
    std::vector<Resource> Resources;
    bool operator==(const UnusualReward&) const = default;
};

}  // namespace ramparion::GameData
