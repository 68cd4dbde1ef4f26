#pragma once
// The game scene's start-up: builds the battlefield, then the screens over it, while filling the
// scene's loading bar, and fades the loading overlay out at the end.
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace ramparion {

class ProgressBar1;

class GamePreload : public engine::Component {
  public:
    static constexpr const char* CameraUITag = "CameraUI";
    static constexpr float kManagersShare = 0.5f;
    static constexpr float kPanelsShare = 0.3f;
    static constexpr double kHoldSeconds = 0.5;
    static constexpr float kFadeSeconds = 0.2f;

    // The one-time set-ups of the screen's parts, called at their place in the start-up. The
    // screens plug theirs in when they build the scene; a part left empty is skipped, so the
    // battle starts up without any screen.
    struct ScreenInits {
        std::function<void()> CharacterUseSkillManager;
        std::function<void()> HPBarManager;
        std::function<void()> BattleResult;
        std::function<void()> HomeUI;
        std::function<void()> BattleSpeedUI;
        std::function<void()> BattleAutoUI;
        std::function<void()> OnLoadingHide;
        // The status icons over characters, set up right after the HP bars.
        std::function<void()> EffectOnSelfUIManager;
    };

    // Set in the scene; any of them may be missing.
    engine::Ref<ProgressBar1> progressBar;
    std::shared_ptr<engine::Prefab> prfHomeUI;
    // The floating "+n" of battle rewards, handed to the reward collector.
    std::shared_ptr<engine::Prefab> prfGoldCollected;
    engine::Ref<engine::GameObject> canvasHomeUI;
    std::shared_ptr<engine::Prefab> prfCharacterSelection;
    std::shared_ptr<engine::Prefab> prfTownSelection;
    engine::Ref<engine::GameObject> wrpCharacterSelection;
    ScreenInits screenInits;

    // Ends when the battlefield and the screens are set up (before the overlay fades); faulted
    // with the first failure, which also stops the start-up there. Empty before Start.
    const std::optional<engine::Task<void>>& started() const { return started_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Task<void> StartAsync();
    void FillAccess();
    void PlacePanels();
    void PlaceHomeScreen();
    void HideLoading();

    std::optional<engine::Task<void>> started_;
};

}  // namespace ramparion
