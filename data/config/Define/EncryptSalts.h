#pragma once
// Salts of request signing. They are shared with the game server, so they live in the setting
// "list_salt" rather than in code.
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace ramparion::Define {

class EncryptSalts {
  public:
    static constexpr size_t SaltCount = 16;

    // The process-wide list, read and checked on first use and never changed afterwards.
    static const std::vector<std::string>& ListSalt();

    // Reads and checks "list_salt" from the given settings. Throws std::runtime_error naming the
    // setting, never its texts.
    static std::vector<std::string> Load(const engine::Settings& settings);
    static void Validate(const std::vector<std::string>& salts);
};

}  // namespace ramparion::Define
