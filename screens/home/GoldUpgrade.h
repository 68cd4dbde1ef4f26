#pragma once
// What the castle and castle-archer upgrades share: the gold check with its short message, and
// the click blocker held over the whole upgrade, so a second tap cannot pay a stale price again.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace ramparion {

class ButtonWithResource;

class GoldUpgrade {
  public:
    // Shows the click blocker until it goes out of scope, however the upgrade ends.
    class BlockClicks {
      public:
        BlockClicks();
        ~BlockClicks();
        BlockClicks(const BlockClicks&) = delete;
        BlockClicks& operator=(const BlockClicks&) = delete;
    };

    // The parts of an upgrade panel: a titled body at the foot of `parent`, x from its centre.
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::Text* level = nullptr;
        ButtonWithResource* button = nullptr;
        engine::Text* maxLevel = nullptr;
    };
    static Parts BuildPanel(engine::GameObject* parent, const std::string& name, float x,
                            const std::string& title, const std::string& buttonName);
    // At the maximum level "MAX" replaces the button; otherwise the button shows `price()`,
    // which is returned (0 at the maximum).
    static int64_t ShowLevelAndPrice(ButtonWithResource* button, engine::Text* maxLevel, bool isMax,
                                     const std::function<int64_t()>& price);
    // The price button shows gold.
    static void ShowGoldPrice(ButtonWithResource& button);
    // False, with "You don't have enough Gold" shown, when the player owns less than `price`.
    static bool HaveEnoughGold(int64_t price);
    // Spends `price` and runs `raise` (the level change) in one transaction.
    static void Pay(int64_t price, const std::function<void()>& raise);
};

}  // namespace ramparion
