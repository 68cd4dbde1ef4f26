#pragma once
// One weak-point option of a monster's details: locked until the kills reach its count, then
// applied for diamonds; the option in force shows its mark instead of the apply button.
#include <cstdint>

#include "data/config/Define/MonsterQuality.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ButtonWithResource.h"

namespace ramparion {

class WeakPointDetails : public engine::Component {
  public:
    static constexpr float kWidth = 1200;
    static constexpr float kHeight = 110;

    engine::Ref<engine::Text> txtDesc;
    engine::Ref<ButtonWithResource> btnApply;
    engine::Ref<engine::GameObject> gojUsing;
    engine::Ref<engine::GameObject> gojLock;
    engine::Event<int32_t> OnApplyWeakPointSuccess;

    // Throws the table's error when the quality has no lab row of that number.
    void Init(int32_t monsterId, Define::MonsterQuality monsterQuality, int32_t row, bool isUsing,
              bool isLock, int32_t numRequiredKills);
    // Pays the price and applies the weak point, in one transaction.
    void OnBtnApplyClick();

    int32_t WeakPoint() const { return weakPoint; }
    bool IsUsing() const { return isUsing; }
    void SetIsUsing(bool value);
    bool IsLocked() const { return isLock; }

    static engine::GameObject* Build(engine::GameObject* parent);

  private:
    int32_t monsterId = 0;
    int32_t weakPoint = 0;
    bool isUsing = false;
    bool isLock = true;
    bool wired_ = false;
};

}  // namespace ramparion
