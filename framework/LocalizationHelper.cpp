/*
 * Builds localisation keys by stripping spaces from a resource name and wrapping the rest.
 */
#include "framework/LocalizationHelper.h"

#include <algorithm>

namespace ramparion {

namespace {
// "Iron Ore" becomes "IronOre"; names differing only in spaces share a key.
std::string WithoutSpaces(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}
}  // namespace

std::string LocalizationHelper::GetKey_ResourceName(const std::string& name) {
    return "Resource_" + WithoutSpaces(name) + "_Name";
}

std::string LocalizationHelper::GetKey_ResourceDesc(const std::string& name) {
    return "Resource_" + WithoutSpaces(name) + "_Desc";
}

}  // namespace ramparion
