/*
 * Keeps the aiming band under the pointer in x and at a fixed distance ahead of the castle in z.
 * Place runs on show and on each Update, and asks FindCastle first, which stops searching once it
 * has a position.
 */
#include "battle/skills/indicators/LineMissile.h"

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "engine/core/GameObject.h"
#include "engine/indicators/SpellIndicatorManager.h"

namespace ramparion {

float LineMissile::WorldWidth() const {
    // For a radius of 2 the width is 24 x 2 = 48, and on a band of scale 30 that gives 48 x 2.5 /
    // 30 = 4. A scale of zero or less gives 0 instead of a division by zero.
    return Scale > 0 ? Width * kWidthUnitsPerScale / Scale : 0;
}

void LineMissile::ApplyWidth() {
    engine::Vector3 s = transform().localScale();
    s.x = WorldWidth();
    transform().SetLocalScale(s);
}

bool LineMissile::FindCastle() {
    if (castleKnown_) return true;
    GameManager* gm = GameAccessVariable::HasInstance()
                          ? GameAccessVariable::Instance().GameManager.get()
                          : nullptr;
    if (!gm || !gm->Initialized() || !gm->CastleManager()) return false;
    for (const auto& castle : gm->CastleManager()->Characters())
        if (castle) {
            castlePosition_ = castle->transform().position();
            castleKnown_ = true;
            break;
        }
    return castleKnown_;
}

void LineMissile::Update() {
    Place();
}

void LineMissile::OnShow() {
    Place();
}

void LineMissile::Place() {
    engine::SpellIndicatorManager* manager = Manager.get();
    if (!manager) return;
    // The result may be ignored: until a castle is found, the band is placed relative to the
    // origin.
    FindCastle();
    const engine::Vector3 pointer = manager->Get3DMousePosition();
    transform().SetPosition({pointer.x, castlePosition_.y, castlePosition_.z + kAheadOfCastle});
}

}  // namespace ramparion
