#pragma once
// Owns the configuration tables for the whole run: the start-up patches that follow remote A/B
// switches, the key-value lookups of the game and town settings, and random player names.
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/config/ConfigTables.h"
#include "framework/MonoSingleton.h"

namespace ramparion {

class IGameConfig;

class DatabaseConfigManager : public MonoSingleton<DatabaseConfigManager>, public ConfigTables {
  public:
    // Hands every shipped table to the manager (the scene's references); before InitData.
    void LoadTables(const std::filesystem::path& configDir);

    // Skill branches, then the asset-variant and hero-price patches. Once per process.
    void InitData();

    template <class T>
    T GetGameConfigValueByKey(const std::string& key) const {
        return Convert<T>(ValueOf(GameConfigSO.Rows(), key));
    }
    template <class T>
    T GetTownConfigValueByKey(const std::string& key) const {
        return Convert<T>(ValueOf(TownConfigSO.Rows(), key));
    }

    std::string RandomPlayerName() const;

    // The variant the game reads; the second is shipped but never read.
    const ramparion::CastleUnlockPlaceSO& CastleUnlockPlaceSO() const {
        return CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1;
    }

    // The patches on their own, for the given remote values.
    void ApplyAssetVariant(int32_t abNew3dModel);
    // The addresses a character's or monster's row has under the other model variant (none
    // for rows the variant leaves alone), for checks that every address has a picture.
    static std::vector<std::string> NewModelAddresses(const CharacterSO::Row& row);
    static std::vector<std::string> NewModelAddresses(const MonsterSO::Row& row);
    void ApplyGoldToUnlockHero(int32_t abGoldToUnlockHero);

  private:
    // First row whose Name equals the key, compared ordinally.
    template <class Rows>
    static const std::string& ValueOf(const Rows& rows, const std::string& key) {
        for (const auto& row : rows)
            if (row.Name == key) return row.Value;
        throw std::runtime_error("Sequence contains no matching element");
    }
    template <class T>
    static T Convert(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (text == "True" || text == "true") return true;
            if (text == "False" || text == "false") return false;
            throw std::invalid_argument("String '" + text +
                                        "' was not recognized as a valid Boolean.");
        } else {
            // Decimal text with optional surrounding blanks, as the standard conversion takes it.
            size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
            std::string t = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
            if (!t.empty() && t[0] == '+') t.erase(0, 1);
            T value{};
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
            if (t.empty() || ec != std::errc() || end != t.data() + t.size())
                throw std::invalid_argument("Input string was not in a correct format.");
            return value;
        }
    }
};

}  // namespace ramparion
