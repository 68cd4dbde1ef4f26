/*
 * Looks up a preference in an in-memory map, giving the caller's default for a key that is not
 * there.
 */
#include "engine/sdk/SharedPreferences.h"

#include <stdexcept>

namespace engine {

std::string SharedPreferences::GetString(const std::string& key,
                                         const std::string& defaultValue) const {
    // Tested before the lookup, so even a stored key throws.
    if (readFails_) throw std::runtime_error("The shared preferences cannot be read");
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace engine
