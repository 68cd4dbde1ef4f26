#pragma once
// The battle view's own widgets and popups beside the HUD, on the 1920 x 1080 reference canvas:
// the wave bar, the result banner, the player info, the battle button and the feature-gated
// buttons of the home stand-in, and the pause, wave-skip, battle-setting, community-chat and
// loading contents, with the addresses they are registered under.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace engine {
class AssetRegistry;
}

namespace ramparion {

class GamePreload;
class HomeUI;

class BattleWidgets {
  public:
    static constexpr const char* kBattleLoading = "BattleLoading.prefab";
    static constexpr engine::Color kWaveBar{0.95f, 0.75f, 0.2f, 1};
    static constexpr engine::Color kWinBanner{0.98f, 0.8f, 0.15f, 1};
    static constexpr engine::Color kLoseBanner{0.55f, 0.1f, 0.12f, 1};
    static constexpr engine::Color kBattleButton{0.85f, 0.25f, 0.15f, 1};
    static constexpr engine::Color kPauseButton{0.3f, 0.32f, 0.4f, 1};
    static constexpr engine::Color kContinueButton{0.2f, 0.65f, 0.3f, 1};
    static constexpr engine::Color kGiveUpButton{0.7f, 0.3f, 0.25f, 1};
    static constexpr engine::Color kExpBar{0.3f, 0.75f, 0.95f, 1};
    static constexpr engine::Color kReplayButton{0.55f, 0.35f, 0.8f, 1};
    static constexpr engine::Color kCastleHPBar{0.2f, 0.8f, 0.3f, 1};

    static void RegisterPrefabs(engine::AssetRegistry& registry);
    // The result banner's canvas under `root`, its set-up in the start-up, and the template of
    // the floating reward texts.
    static void Install(engine::GameObject* root, GamePreload& preload);

    // The home screen's widgets beside the boss bar and the battle-only panel.
    static void BuildHomeWidgets(HomeUI& home, engine::GameObject* root,
                                 engine::GameObject* battlePanel);
    static engine::GameObject* BuildWaveBar(engine::GameObject* parent);
    static engine::GameObject* BuildBattleResult(engine::GameObject* parent);
    static engine::GameObject* BuildPlayerInfo(engine::GameObject* parent);
    // The castle's HP bar with its number, shown on the home screen and in battles.
    static engine::GameObject* BuildCastleHP(HomeUI& home, engine::GameObject* parent);
    static engine::GameObject* BuildPopupPauseGame(engine::GameObject* parent);
    static engine::GameObject* BuildPopupWaveSkip(engine::GameObject* parent);
    static engine::GameObject* BuildPopupBattleSetting(engine::GameObject* parent);
    static engine::GameObject* BuildPopupDiscord(engine::GameObject* parent);
    static engine::GameObject* BuildBattleLoading(engine::GameObject* parent);
};

}  // namespace ramparion
