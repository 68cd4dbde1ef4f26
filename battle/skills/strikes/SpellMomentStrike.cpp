/*
 * Ties one strike to an owner's next spell moment. Arm registers a spell handler and a cut
 * handler, and whichever comes first removes both through Cancel.
 */
#include "battle/skills/strikes/SpellMomentStrike.h"

#include "battle/characters/CharacterCanMoveController.h"

namespace ramparion {

void SpellMomentStrike::Arm(CharacterCanMoveController& owner, std::function<void()> onSpell) {
    Cancel();
    owner_ = &owner;
    owner.OnSpellCast.Add(
        [this, onSpell = std::move(onSpell)] {
            // One cast strikes once: the handler goes before it acts.
            Cancel();
            onSpell();
        },
        this);
    owner.OnCastSpellCut.Add([this] { Cancel(); }, this);
}

// Both handlers are registered under this as their key, which is how they are found here. Calling
// it with nothing armed is harmless.
void SpellMomentStrike::Cancel() {
    if (CharacterCanMoveController* owner = owner_.get()) {
        owner->OnSpellCast.RemoveAll(this);
        owner->OnCastSpellCut.RemoveAll(this);
    }
    owner_ = nullptr;
}

bool SpellMomentStrike::pending() const {
    CharacterCanMoveController* owner = owner_.get();
    return owner && owner->OnSpellCast.Contains(this);
}

}  // namespace ramparion
