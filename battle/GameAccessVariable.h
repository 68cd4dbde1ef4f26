#pragma once
// The process-wide references to the game scene's main components, through which the battle and
// the screens reach each other; filled by the scene start-up.
#include "battle/ui/IEffectOnSelfUIManager.h"
#include "battle/ui/IHPBarManager.h"
#include "battle/ui/IHomeUI.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/Singleton.h"

namespace ramparion {

class GameManager;
class CharacterUseSkillManager;
class CastleController;
class ResourceCollectManager;
class BattleAutoUI;
class BattleSpeedUI;

class GameAccessVariable : public Singleton<GameAccessVariable> {
  public:
    engine::Ref<ramparion::GameManager> GameManager;
    // The screen's HP-bar manager and home screen, seen through what the battle calls on them.
    engine::Ref<ramparion::IHPBarManager> HPBarManager;
    engine::Ref<ramparion::CharacterUseSkillManager> CharacterUseSkillManager;
    engine::Ref<ramparion::CastleController> CastleController;
    engine::Ref<ramparion::ResourceCollectManager> ResourceCollectManager;
    engine::Ref<ramparion::IHomeUI> HomeUI;
    engine::Ref<ramparion::BattleAutoUI> BattleAutoUI;
    engine::Ref<ramparion::BattleSpeedUI> BattleSpeedUI;
    engine::Ref<engine::Camera> CameraUI;
    // The status icons over characters, seen through what the battle calls on them.
    engine::Ref<ramparion::IEffectOnSelfUIManager> EffectOnSelfUIManager;

    // Forgets the scene's components but keeps the camera, which outlives the game scene.
    void ClearData() {
        GameManager = nullptr;
        HPBarManager = nullptr;
        CharacterUseSkillManager = nullptr;
        CastleController = nullptr;
        ResourceCollectManager = nullptr;
        HomeUI = nullptr;
        BattleAutoUI = nullptr;
        BattleSpeedUI = nullptr;
        EffectOnSelfUIManager = nullptr;
    }

  private:
    friend class Singleton<GameAccessVariable>;
    GameAccessVariable() = default;
};

}  // namespace ramparion
