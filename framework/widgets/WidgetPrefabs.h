/*
 * Declares one static builder for each widget address, all with the same signature: a parent
 * object goes in, a pointer to a GameObject comes out. Because the signatures match, the builders
 * can be used interchangeably as plain function pointers. The class has no instance data, so it
 * serves as a named scope and nobody needs to create one.
 */
#pragma once
// Builders of the common widgets, with the addresses they are registered under.
#include "engine/core/GameObject.h"

namespace engine {
// The registry appears here only as a reference parameter, so the forward declaration is enough.
// Code that calls its members must include the registry's own header.
class AssetRegistry;
}

namespace ramparion {

class WidgetPrefabs {
  public:
    static constexpr const char* kProgressBar1 = "ProgressBar1.prefab";
    static constexpr const char* kProgressBar2 = "ProgressBar2.prefab";
    static constexpr const char* kStarsUI = "StarsUI.prefab";
    static constexpr const char* kStarsUI2 = "StarsUI2.prefab";
    static constexpr const char* kToggleSwitchUI = "ToggleSwitchUI.prefab";
    static constexpr const char* kFilterMenu1 = "FilterMenu1.prefab";
    static constexpr const char* kTabMenu = "TabMenu.prefab";
    static constexpr const char* kDotWaitingText = "DotWaitingText.prefab";
    static constexpr const char* kPopupGotReward = "PopupGotReward.prefab";
    static constexpr const char* kSliderWithButton = "SliderWithButton.prefab";
    static constexpr const char* kDotNoticeUI = "DotNoticeUI.prefab";
    static constexpr const char* kTopTitleUI = "TopTitleUI.prefab";

    // Both counts are compile-time constants and public, so they can size arrays or appear in
    // static_assert outside the class.
    static constexpr int kStarCount = 5;
    static constexpr int kTabCount = 3;

    static void Register(engine::AssetRegistry& registry);

    static engine::GameObject* BuildProgressBar1(engine::GameObject* parent);
    static engine::GameObject* BuildProgressBar2(engine::GameObject* parent);
    static engine::GameObject* BuildStarsUI(engine::GameObject* parent);
    static engine::GameObject* BuildStarsUI2(engine::GameObject* parent);
    static engine::GameObject* BuildToggleSwitchUI(engine::GameObject* parent);
    static engine::GameObject* BuildFilterMenu1(engine::GameObject* parent);
    static engine::GameObject* BuildTabMenu(engine::GameObject* parent);
    static engine::GameObject* BuildDotWaitingText(engine::GameObject* parent);
    static engine::GameObject* BuildPopupGotReward(engine::GameObject* parent);
    static engine::GameObject* BuildSliderWithButton(engine::GameObject* parent);
    static engine::GameObject* BuildDotNoticeUI(engine::GameObject* parent);
    static engine::GameObject* BuildTopTitleUI(engine::GameObject* parent);
};

}  // namespace ramparion
