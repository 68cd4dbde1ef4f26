#pragma once
// A rule over the build settings (settings.json and their RAMPARION_* overrides): every setting
// the game reads must be one it can start with: key lengths, the device-id texts, the salts, the
// addresses. Problems name the setting, never its value: several are keys.
#include <vector>

#include "data/config/validation/DataProblem.h"

namespace engine {
class Settings;
}

namespace ramparion {

class SettingsRule {
  public:
    static void Check(const engine::Settings& settings, std::vector<DataProblem>& out);
};

}  // namespace ramparion
