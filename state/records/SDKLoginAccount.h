#pragma once
// The result of an external sign-in, as the server client sends it when linking or switching.
#include <string>
#include <vector>

#include "data/config/Define/ExternalLoginProvider.h"
#include "state/records/MetaData.h"

namespace ramparion::GameData {

struct SDKLoginAccount {
    Define::ExternalLoginProvider Provider{};
    std::string Name;
    std::string Email;
    std::string ExternalUserId;
    std::vector<GameData::MetaData> MetaData;
    bool operator==(const SDKLoginAccount&) const = default;
};

}  // namespace ramparion::GameData
