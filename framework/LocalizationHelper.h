#pragma once
// Localisation keys of resource names and descriptions.
#include <string>

namespace ramparion {

class LocalizationHelper {
  public:
    // "Resource_" + the name without spaces + "_Name", e.g. "Resource_AutoBattleSecond_Name".
    static std::string GetKey_ResourceName(const std::string& name);
    static std::string GetKey_ResourceDesc(const std::string& name);
};

}  // namespace ramparion
