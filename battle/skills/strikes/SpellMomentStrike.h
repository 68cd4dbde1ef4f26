#pragma once
// The pending handler of a strike that lands at its walking owner's spell moment: at most one per
// skill, removed when it fires, when the cast is cut short (a stun, a death, the battle's end) or
// when the skill goes.
#include <functional>

#include "engine/core/Ref.h"

namespace ramparion {

class CharacterCanMoveController;

class SpellMomentStrike {
  public:
    ~SpellMomentStrike() { Cancel(); }

    // Listens for the owner's next spell moment in place of any handler still pending.
    void Arm(CharacterCanMoveController& owner, std::function<void()> onSpell);
    void Cancel();
    bool pending() const;

  private:
    engine::Ref<CharacterCanMoveController> owner_;
};

}  // namespace ramparion
