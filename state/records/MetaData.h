#pragma once
// One key and value of the extra data an external sign-in reports.
#include <string>

namespace ramparion::GameData {

struct MetaData {
    std::string Key;
    std::string Value;
    bool operator==(const MetaData&) const = default;
};

}  // namespace ramparion::GameData
