#pragma once
// An app version of two to four whole-number components separated by "." ("1.2", "1.3.0"); a
// component left out is lower than any given one, so 1.2 < 1.2.0.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ramparion {

class AppVersion {
  public:
    // Nullopt for anything else: blanks, signs, empty or extra components, numbers past 2^31-1.
    static std::optional<AppVersion> TryParse(std::string_view text);
    // Throws std::invalid_argument naming the text.
    static AppVersion Parse(std::string_view text);

    int32_t Major() const { return parts_[0]; }
    int32_t Minor() const { return parts_[1]; }
    // -1 when left out.
    int32_t Build() const { return parts_[2]; }
    int32_t Revision() const { return parts_[3]; }

    std::string ToString() const;
    auto operator<=>(const AppVersion&) const = default;

  private:
    std::array<int32_t, 4> parts_{0, 0, -1, -1};
};

}  // namespace ramparion
