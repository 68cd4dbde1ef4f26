#pragma once
// What the town's building screens share: their localised texts with one "{0}", the short
// messages they show, and a purchase stored as one transaction.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/resources/ResourceFrame3.h"

namespace ramparion {

class TownScreenHelper {
  public:
    static std::string Localized(std::string_view key);
    // The localised text with its first "{0}" replaced by `arg`.
    static std::string Localized(std::string_view key, const std::string& arg);
    // "You don't have enough {0}" with the localised "Gold".
    static void ShowNotEnoughGold();
    static void ShowMessage(std::string_view key);

    // Runs `purchase` (the payment and the changed rule) as one transaction. When the save
    // fails nothing is stored: `reload` puts memory back to the save, and the answer is false.
    static bool PayTogether(const std::function<void()>& purchase,
                            const std::function<void()>& reload);

    // A level-up button showing its gold price, and the mark that stands in its place at the
    // maximum level.
    struct LevelUp {
        engine::Ref<engine::Button> button;
        engine::Ref<ResourceFrame3> price;
        engine::Ref<engine::GameObject> maxLevel;
    };
    static LevelUp BuildLevelUp(engine::GameObject* panel, const std::string& name,
                                engine::Vector2 anchor);
    // The button with its price below the maximum, the mark at it; `price` is asked only then.
    static void ShowLevelUp(const LevelUp& parts, bool atMax,
                            const std::function<int64_t()>& price);
};

}  // namespace ramparion
