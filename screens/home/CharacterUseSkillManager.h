#pragma once
// Puts a skill button over every placed hero, leader and tower that owns an Active or AutoActive
// skill at each battle start, keeps the buttons over their characters, takes a button away with
// its character and all of them at the battle's end. It also shows the first fight's "tap to use
// a skill" step on the second button.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleMode.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "screens/home/CharacterUseSkillButton.h"
#include "screens/home/SelectToCastSkill.h"

namespace ramparion {

class BaseCharacterController;
class GameManager;

class CharacterUseSkillManager : public engine::Component {
  public:
    static constexpr int32_t kFirstFightTutorial = 1;
    static constexpr double kFirstFightTutorialDelay = 2.0;
    // The first fight's step spotlights this slot.
    static constexpr size_t kFirstFightSlot = 1;

    // Set by the screen's builder.
    std::shared_ptr<engine::Prefab> prfCharacterUseSkillButton;

    engine::Ref<SelectToCastSkill> selectToCastSkill;
    // One slot per counted character for the running battle, none between battles; a slot is
    // empty for a character without a button or after its death.
    std::optional<std::vector<engine::Ref<CharacterUseSkillButton>>> characterUseSkillButtons;
    engine::RoutineHandle waitToShowTutorial_FirstFight;

    // Follows the scene's battles.
    void Init();
    void OnBattleStart(BattleMode battleMode, int32_t battleLevel, bool isReplay);
    void OnBattleEnd(Define::BattleEndStatus battleEndStatus, BattleMode battleMode,
                     int32_t battleLevel, bool isReplay);
    void InstantiateSkillButtons(
        const std::vector<engine::Ref<BaseCharacterController>>& characters, size_t& index);
    void OnCharacterDied(engine::GameObject* goj);
    void CheckTutorial();

    // The filled slot's button, or null for an empty slot or one out of range.
    CharacterUseSkillButton* Button(size_t slot) const;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Routine WaitToShowTutorial_FirstFight();
    // The main camera's view as last used to place the buttons: a moving or resized view moves
    // every button, not only those whose character moved.
    struct View {
        engine::Vector3 position;
        engine::Quaternion rotation;
        int width = 0, height = 0;
        bool operator==(const View&) const = default;
    };
    static std::optional<View> ViewOf(const engine::Camera* camera);
    void Place(CharacterUseSkillButton& button, const engine::Camera& camera);

    engine::Ref<GameManager> gameManager_;
    std::optional<View> view_;
};

}  // namespace ramparion
