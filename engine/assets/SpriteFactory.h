#pragma once
// Makes sprites: decoded from image files (PNG, JPEG) or generated placeholders whose colour and
// initials come from the image's name, so an address without art still draws recognisably.
#include <filesystem>
#include <string>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteFactory {
  public:
    static constexpr int kPlaceholderSize = 64;

    // Throws std::runtime_error naming the file when it cannot be read or decoded.
    static SpritePtr Decode(const std::filesystem::path& file, const std::string& address);
    static SpritePtr Placeholder(const std::string& address);

    // Up to two capitals: "GoldMine" and "gold_mine" give "GM", "Archer" gives "AR".
    static std::string InitialsOf(const std::string& name);
    // A steady, fairly bright colour picked by the name's hash.
    static Color ColorOf(const std::string& name);
};

}  // namespace engine
