/*
 * Scales red, green and blue to 0-255 and prints each as two hex digits, so (1, 0.5, 0) gives
 * "FF8000"; alpha is ignored.
 */
#include "framework/ColorExtension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ramparion {

namespace {
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::string ColorExtension::ToHtmlStringRGB(const engine::Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

}  // namespace ramparion
