#pragma once
// One external login linked to the server account.
#include <string>

#include "data/config/Define/ExternalLoginProvider.h"

namespace ramparion::GameData {

struct AccLinked {
    Define::ExternalLoginProvider Provider{};
    std::string Name;
    std::string Email;
    std::string ExternalUserId;
    bool operator==(const AccLinked&) const = default;
};

}  // namespace ramparion::GameData
