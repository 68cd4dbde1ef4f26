#pragma once
// Owns the small HP bars over leaders, summoned units and normal monsters during a battle: one
// bar per character, moved over it every frame and set from the damage messages; a bar goes at
// 0 HP and all go at the battle's end.
#include <cstdint>
#include <map>
#include <memory>

#include "battle/BattleMode.h"
#include "battle/ui/IHPBarManager.h"
#include "data/config/Define/BattleEndStatus.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "framework/DmgTaken.h"
#include "screens/home/HPBarUI.h"
#include "screens/home/ScreenFollow.h"

namespace ramparion {

class GameManager;

class HPBarManager : public IHPBarManager {
  public:
    // Set by the screen's builder.
    engine::Ref<engine::GameObject> wrpLeaders;
    engine::Ref<engine::GameObject> wrpMonsters;
    engine::Ref<engine::GameObject> wrpSummonUnits;
    std::shared_ptr<engine::Prefab> prfHPBarGreen;
    std::shared_ptr<engine::Prefab> prfHPBarRed;

    // Follows the damage messages and the scene's battle ends.
    void Init();
    // A full bar of `hp` over the character, replacing (and destroying) one it had. Types other
    // than Leader, Monster and SummonUnit are refused with an error in the log.
    void AddObject(engine::GameObject* character, float hp,
                   Define::CharacterType characterType) override;
    void ClearAll();

    // The bar under a character's hash, or null.
    HPBarUI* Bar(int32_t hash) const;
    size_t Count() const { return hpBars_.size(); }

    static int32_t HashOf(const engine::GameObject& character) {
        return static_cast<int32_t>(character.GetHashCode());
    }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void OnDmgTaken(const DmgTaken& message);
    void OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool);

    std::map<int32_t, engine::Ref<HPBarUI>> hpBars_;
    // The view the bars were last placed under, numbered from 1 whenever it changes.
    ScreenFollow::View view_;
    uint64_t viewNumber_ = 0;
    engine::Ref<GameManager> gameManager_;
    bool listening_ = false;
};

}  // namespace ramparion
