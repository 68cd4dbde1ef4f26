#pragma once
// The battle HUD of the game scene, laid out on a 1920 x 1080 reference canvas: the HP bars and
// status icons over the units, the boss bar, and the speed and auto buttons of the battle-only
// panel, with the popups they open. Install puts it in the scene and plugs its set-ups into the
// scene's start-up, which calls them in its order.
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace engine {
class AssetRegistry;
class Slider;
}  // namespace engine

namespace ramparion {

class GamePreload;

class BattleHud {
  public:
    static constexpr const char* kHomeUIAddress = "HomeUI.prefab";
    static constexpr engine::Color kMonsterBar{0.9f, 0.12f, 0.16f, 1};
    static constexpr engine::Color kUnitBar{0.18f, 0.85f, 0.32f, 1};
    static constexpr engine::Color kBossBar{0.75f, 0.1f, 0.55f, 1};
    static constexpr engine::Color kSpeedButton{0.15f, 0.45f, 0.85f, 1};
    static constexpr engine::Color kAutoButton{0.85f, 0.55f, 0.1f, 1};
    static constexpr engine::Color kSkillButton{0.2f, 0.3f, 0.75f, 1};
    static constexpr engine::Color kSkillBar{0.25f, 0.8f, 0.95f, 1};
    static constexpr engine::Color kLineIndicator{0.95f, 0.75f, 0.2f, 0.55f};
    static constexpr engine::Color kPointIndicator{0.95f, 0.35f, 0.2f, 0.5f};
    static constexpr const char* kSkillButtonAddress = "CharacterUseSkillButton.prefab";

    // The HUD canvas and the home screen's template in the scene under `root`; the
    // popups' contents and, once per process, the popup shell.
    static void Install(engine::GameObject* root, GamePreload& preload);
    static void RegisterPrefabs(engine::AssetRegistry& registry);
    // The framework's popup shell, unless the popups already have one.
    static void EnsurePopupShell(engine::AssetRegistry& registry);

    // A slider that only shows a value: no dragging, no tint, no hits.
    static engine::Slider* ShowSlider(engine::GameObject* go, engine::Color fill);
    // A screen-space canvas on the reference size.
    static engine::GameObject* BuildCanvas(const char* name, engine::GameObject* parent,
                                           int sortingOrder);
    // The canvas of the small bars and the status icons, and the skill buttons' canvas above it
    // with their aiming indicators on the battlefield.
    static engine::GameObject* BuildHud(engine::GameObject* parent);
    // The skill buttons' canvas (over the home screen, under the panels and popups), with the
    // picking surface, and the aiming indicators as a world object under `parent`.
    static engine::GameObject* BuildSkillButtons(engine::GameObject* parent);
    static engine::GameObject* BuildSkillButton(engine::GameObject* parent);
    static engine::GameObject* BuildSpellIndicators(engine::GameObject* parent);
    static engine::GameObject* BuildHPBar(engine::GameObject* parent, engine::Color fill);
    static engine::GameObject* BuildBossBar(engine::GameObject* parent);
    static engine::GameObject* BuildEffectRow(engine::GameObject* parent);
    static engine::GameObject* BuildEffectItem(engine::GameObject* parent);
    // The speed and auto buttons, at the bottom right of `parent`.
    static engine::GameObject* BuildSpeedButton(engine::GameObject* parent);
    static engine::GameObject* BuildAutoButton(engine::GameObject* parent);
    static engine::GameObject* BuildHomeUI(engine::GameObject* parent);
    static engine::GameObject* BuildPopupStartAuto(engine::GameObject* parent);
    static engine::GameObject* BuildPopupCancelAuto(engine::GameObject* parent);
    static engine::GameObject* BuildShopStandIn(engine::GameObject* parent);
};

}  // namespace ramparion
