#pragma once
// The status icons over characters during a battle: a row per registered character, an icon per
// freeze, stun or slow it carries (from the effect messages), following it on screen; a row goes
// with its character's death and all go at the battle's end.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/ui/IEffectOnSelfUIManager.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "framework/EffectAddRemove.h"
#include "screens/home/EffectOnSelfUI.h"

namespace ramparion {

class BaseCharacterController;
class GameManager;

class EffectOnSelfUIManager : public IEffectOnSelfUIManager {
  public:
    static constexpr const char* kFreezeAddress = "Assets/Textures/GUI/Effects/Freeze.png";
    static constexpr const char* kStunAddress = "Assets/Textures/GUI/Effects/Stun.png";
    static constexpr const char* kSlowAddress = "Assets/Textures/GUI/Effects/Slow.png";

    // Set by the screen's builder.
    std::shared_ptr<engine::Prefab> prfEffectOnSelf;

    // Loads the three pictures (waiting for each) and follows the effect messages and the
    // scene's battle ends.
    void Init();
    // A row over the character, replacing (and destroying) one it had.
    void AddObject(engine::GameObject* character, Define::CharacterType characterType) override;
    void RemoveObject(engine::GameObject* character);
    void OnCharacterDied(engine::GameObject* character);
    void OnEffectAddRemove(const EffectAddRemove& message);
    void ClearEffectOnSelf();

    EffectOnSelfUI* Row(int32_t hash) const;
    size_t Count() const { return effectOnSelfs.size(); }
    const std::map<std::string, engine::SpritePtr>& spriteEffectDic() const { return sprites_; }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Entry {
        engine::Ref<EffectOnSelfUI> row;
        engine::Ref<BaseCharacterController> unit;
    };

    void OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool);
    void Unfollow(const Entry& entry);

    std::map<int32_t, Entry> effectOnSelfs;
    std::map<std::string, engine::SpritePtr> sprites_;
    std::vector<engine::AssetHandle<engine::Sprite>> loads_;
    engine::Ref<GameManager> gameManager_;
    bool listening_ = false;
};

}  // namespace ramparion
