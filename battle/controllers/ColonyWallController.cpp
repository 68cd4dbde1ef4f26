/*
 * Runs the enemy castle as a unit that only takes hits. Init gives it a monster's stats for the
 * given level and sets up the boss bar with its current HP; later HP changes are passed on to the
 * bar. Its death ends the battle as won, and the battle's end, whatever the result, destroys the
 * object.
 */
#include "battle/controllers/ColonyWallController.h"

#include <cctype>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "engine/localization/Localization.h"

namespace ramparion {

// "Café" becomes "CAFé": the first three letters are below 0x80, the two bytes of é are not. The
// check also keeps negative char values away from std::toupper, where they would be undefined
// behaviour.
std::string ColonyWallController::BarTitle(const std::string& key) {
    std::string text = engine::Localization::Current().GetLocalizedString(key);
    // Bytes of multi-byte UTF-8 letters are left as they are.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(c));
    return text;
}

// Looked up at each use and null without a home UI, so callers check it and the wall also works
// without a bar.
IBossHPBar* ColonyWallController::BossBar() const {
    if (!GameAccessVariable::HasInstance()) return nullptr;
    IHomeUI* home = GameAccessVariable::Instance().HomeUI.get();
    return home ? home->bossHPBar() : nullptr;
}

void ColonyWallController::Init(int32_t characterId, int32_t level) {
    BaseCharacterController::Init(characterId, Define::CharacterType::ColonyWall,
                                  Define::Elemental::None);
    engine::GameObject& self = *gameObject();
    SetStatsModule(
        std::make_shared<ramparion::StatsModule>(&self, GameData::Monster(characterId, level)));
    statsModule_->OnDied.Add([this](engine::GameObject* go) { Self_OnDied(go); }, this);
    statsModule_->OnHPChanged.Add([this](engine::GameObject* go, float change,
                                         float current) { Self_OnHPChanged(go, change, current); },
                                  this);

    if (GameAccessVariable::HasInstance())
        gameManager_ = GameAccessVariable::Instance().GameManager;
    if (GameManager* gm = gameManager_.get())
        gm->OnBattleEnd.Add([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                   bool r) { OnBattleEnd(s, m, l, r); },
                            this);

    if (IBossHPBar* bar = BossBar()) {
        float hp = statsModule_->HP();
        bar->Init(&self, hp, hp, 0, BarTitle("Enemy Castle"));
    }
    isInitialized_ = true;
}

void ColonyWallController::Self_OnHPChanged(engine::GameObject*, float, float current) {
    if (IBossHPBar* bar = BossBar()) bar->SetValue(current);
}

void ColonyWallController::Self_OnDied(engine::GameObject*) {
    // The wall is not destroyed here; that waits for OnBattleEnd, which covers a lost battle as
    // well.
    if (GameManager* gm = gameManager_.get()) gm->ExitBattle(Define::BattleEndStatus::Win).Forget();
}

void ColonyWallController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    engine::Destroy(gameObject());
}

void ColonyWallController::Teardown() {
    BaseCharacterController::Teardown();
    if (!isInitialized_) return;
    if (GameManager* gm = gameManager_.get()) gm->OnBattleEnd.RemoveAll(this);
    // Both handlers capture `this`, and the shared stats module may outlive the wall.
    if (statsModule_) {
        statsModule_->OnDied.RemoveAll(this);
        statsModule_->OnHPChanged.RemoveAll(this);
    }
}

}  // namespace ramparion
