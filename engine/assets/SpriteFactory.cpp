/*
 * Makes sprites in two ways: decoding copies an image file into packed RGBA rows, while a
 * placeholder carries no pixels, only a colour and initials computed from the file part of its
 * address. Neither keeps any state, so the same name gives the same placeholder each time.
 */
#include "engine/assets/SpriteFactory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/Prefab.h"

namespace engine {

SpritePtr SpriteFactory::Decode(const std::filesystem::path& file, const std::string& address) {
    // IMG_Load needs no window or video subsystem.
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw std::runtime_error("Cannot decode image " + address + ": " + IMG_GetError());
    // Brings every file format to r, g, b, a byte order, which the copy below takes as four bytes
    // per pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("Cannot convert image " + address + ": " + SDL_GetError());
    auto pixels =
        std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // The surface pitch may be longer than width * 4, so one copy of the whole block could take in
    // row padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            pixels->data() + static_cast<size_t>(y) * rgba->w * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto sprite = std::make_shared<Sprite>();
    sprite->address = address;
    sprite->width = rgba->w;
    sprite->height = rgba->h;
    sprite->pixels = std::move(pixels);
    SDL_FreeSurface(rgba);
    return sprite;
}

SpritePtr SpriteFactory::Placeholder(const std::string& address) {
    std::string name = Prefab::NameOf(address);
    auto sprite = std::make_shared<Sprite>();
    sprite->address = address;
    sprite->width = kPlaceholderSize;
    sprite->height = kPlaceholderSize;
    // Consumers have to go by this flag, as pixels stays null here.
    sprite->placeholder = true;
    sprite->placeholderColor = ColorOf(name);
    sprite->initials = InitialsOf(name);
    return sprite;
}

std::string SpriteFactory::InitialsOf(const std::string& name) {
    std::string out;
    char prev = 0;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        // A word starts at a letter or digit after a separator, or at a capital after a small
        // letter. prev begins as 0, which counts as a separator, so the first letter qualifies.
        bool wordStart = std::isalnum(c) &&
                         (!std::isalnum(static_cast<unsigned char>(prev)) ||
                          (std::isupper(c) && std::islower(static_cast<unsigned char>(prev))));
        if (wordStart && out.size() < 2) out.push_back(static_cast<char>(std::toupper(c)));
        prev = ch;
    }
    // "HTTPServer" yields only H above, because its S follows a capital; this step finds that H
    // and adds the T, giving "HT". A lone "A" stays "A", and a name without letters or digits ends
    // as "?".
    if (out.size() == 1) {
        // One word: its first two letters.
        for (size_t i = 0; i + 1 < name.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) == out[0] &&
                std::isalnum(static_cast<unsigned char>(name[i + 1]))) {
                out.push_back(
                    static_cast<char>(std::toupper(static_cast<unsigned char>(name[i + 1]))));
                break;
            }
    }
    return out.empty() ? "?" : out;
}

Color SpriteFactory::ColorOf(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: the same name gives the same colour on every run
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    // The hue lies in [0, 6), one unit for each sixth of the colour circle. A hash with h % 360 =
    // 90 gives 1.5, so case 1 sets r = 0.234 and g = 0.4675.
    float hue = static_cast<float>(h % 360u) / 60.0f;
    float s = 0.55f, v = 0.85f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    // Lifts all channels so that the largest is 0.85 and the smallest 0.3825; the example above
    // ends as (0.616, 0.85, 0.3825).
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

}  // namespace engine
