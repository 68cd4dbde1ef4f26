#pragma once
// An image by address: decoded RGBA pixels, or a generated placeholder (colour and initials from
// the name) when the address has no file, so every address draws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct Sprite {
    std::string address;
    int width = 0;
    int height = 0;
    // Row-major RGBA8, top row first; empty for a placeholder.
    std::shared_ptr<const std::vector<uint8_t>> pixels;
    bool placeholder = false;
    Color placeholderColor = Color::gray();
    std::string initials;  // drawn on placeholders
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
