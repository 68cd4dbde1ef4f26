/*
 * Turns monster deaths and stolen gold in a Normal battle into gold, diamonds and experience held
 * in memory, and hands them over for saving when a battle ends. Init has to run first, as it makes
 * the subscriptions that drive the rest. The battle start sets the mode and zeroes the gold count,
 * and every payment checks that mode. Kill gold and stolen gold meet in AddGold, which shows the
 * text, counts the amount and changes the inventory.
 */
#include "battle/rewards/ResourceCollectManager.h"

#include <stdexcept>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/IBattlePlayerState.h"
#include "battle/monsters/MonsterController.h"
#include "battle/rewards/GoldCollected.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/ComponentDelayExtension.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {

namespace {

// Runs one step of the end-of-battle save; a failure is logged and the other steps still run,
// the amounts staying in memory for the next save.
template <class Fn>
void SaveStep(const char* what, Fn&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception stop here; anything else passes on to the
        // caller.
        engine::Log::Error("Battle rewards: {} failed: {}", what, e.what());
    }
}

}  // namespace

void ResourceCollectManager::Init(const std::vector<ResourceBonusManager::Roster>& rosters) {
    GameManager* gm = GameAccessVariable::HasInstance()
                          ? GameAccessVariable::Instance().GameManager.get()
                          : nullptr;
    // Thrown before any member changes, so a failed Init leaves earlier subscriptions as they
    // were.
    if (!gm) throw std::runtime_error("ResourceCollectManager needs the scene's GameManager");
    // Same seed as the default generator but a separate stream, which leaves the default one's
    // draws untouched.
    textRandom_ = engine::Random(engine::Random::Default().Seed(), kTextStream);
    // Dropping the old subscriptions first keeps a second Init from paying each kill twice.
    subscriptions_.clear();
    if (MonsterSpawner* spawner = gm->MonsterSpawner())
        subscriptions_.push_back(
            spawner->OnMonsterDied.Subscribe([this](MonsterController* m) { OnMonsterDied(m); }));
    else
        engine::Log::Error("Battle rewards: the GameManager has no spawner; kills pay nothing");
    subscriptions_.push_back(gm->OnBattleStart.Subscribe(
        [this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); }));
    subscriptions_.push_back(
        gm->OnBattleEnd.Subscribe([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                         bool r) { OnBattleEnd(s, m, l, r); }));
    bonusManager_ = std::make_unique<ResourceBonusManager>(rosters);
    IResourceCollectManager::SetCurrent(this);
}

void ResourceCollectManager::OnDestroy() {
    subscriptions_.clear();
    bonusManager_.reset();
    // Another collector may have registered since; its registration must survive this one's end.
    if (IResourceCollectManager::Current() == this) IResourceCollectManager::SetCurrent(nullptr);
}

void ResourceCollectManager::OnBattleStart(BattleMode mode, int32_t, bool) {
    battleMode_ = mode;
    goldCollectPerBattle_ = 0;
}

void ResourceCollectManager::OnMonsterDied(MonsterController* monster) {
    // The mode is None before the first start and after each end, so kills at those times pay
    // nothing.
    if (battleMode_ != BattleMode::Normal || !monster) return;
    const GameData::Monster& stats = monster->MonsterData;
    engine::Vector3 position = monster->transform().position();
    // A rate of zero skips the draw as well, so such a monster takes no number from the shared
    // generator.
    if (stats.DiamondDropRate > 0) {
        int32_t draw = engine::Random::Default().Range(1, 101);
        // The rate is a percentage: with 25, a draw of 25 still pays and 26 does not.
        if (stats.DiamondDropRate >= static_cast<float>(draw))
            IncreaseDiamond(static_cast<int32_t>(stats.DiamondDrop), position);
    }
    IncreaseGoldOnKill(static_cast<int32_t>(stats.GoldDrop), position);
    IncreaseEXP(static_cast<int32_t>(stats.XPDrop), true);
}

void ResourceCollectManager::IncreaseGoldOnKill(int32_t goldDrop, engine::Vector3 wordPosition) {
    if (battleMode_ != BattleMode::Normal) return;
    float bonusGold = bonusManager_ ? bonusManager_->Gold() : 0.0f;
    float templeGoldPerKill = IBattlePlayerState::Current().TempleSkillValue("GoldPerKill");
    // Each part is cut to a whole number by itself. A drop of 50 with a 15 percent bonus and 3
    // temple gold gives 50 + 7 (from 7.5) + 3 = 60. The temple part is flat and is not raised by
    // the bonus.
    int64_t gold = static_cast<int64_t>(goldDrop) +
                   static_cast<int64_t>(bonusGold * static_cast<float>(goldDrop) / 100) +
                   static_cast<int64_t>(templeGoldPerKill);
    AddGold(gold, wordPosition);
}

void ResourceCollectManager::IncreaseGoldOnSteal(int32_t goldDrop, engine::Vector3 wordPosition) {
    if (battleMode_ != BattleMode::Normal) return;
    // Stolen gold is paid as given, without the percentage bonus or the temple gold.
    AddGold(goldDrop, wordPosition);
}

void ResourceCollectManager::AddGold(int64_t gold, engine::Vector3 wordPosition) {
    ShowText(gold, wordPosition, false);
    goldCollectPerBattle_ += gold;
    GD_Inventory::Instance().ChangeGoldOnlyInMemory(gold, true);
}

void ResourceCollectManager::IncreaseDiamond(int32_t diamondDrop, engine::Vector3 wordPosition) {
    if (battleMode_ != BattleMode::Normal) return;
    ShowText(diamondDrop, wordPosition, true);
    GD_Inventory::Instance().ChangeDiamondOnlyInMemory(diamondDrop, true);
}

void ResourceCollectManager::IncreaseEXP(int32_t expDrop, bool withBonus) {
    if (battleMode_ != BattleMode::Normal) return;
    int64_t exp = expDrop;
    if (withBonus) {
        float bonusEXP = bonusManager_ ? bonusManager_->EXP() : 0.0f;
        // The cut comes after the whole product: 50 experience with a 15 percent bonus is 115 * 50
        // / 100 = 57.5, paid as 57.
        exp = static_cast<int64_t>((bonusEXP + 100) * static_cast<float>(expDrop) / 100);
    }
    GD_Player::Instance().IncreaseEXPOnlyInMemory(exp);
}

void ResourceCollectManager::ShowText(int64_t amount, engine::Vector3 wordPosition, bool diamond) {
    if (!prfGoldCollected) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The screen point is taken now, so the text appears where the reward was earned even if the
    // camera moves during the delay.
    engine::Vector3 screen = camera->WorldToScreenPoint(wordPosition);
    float delay = textRandom_.Range(0.0f, kMaxTextDelay);
    // The lambda holds its own shared pointer, so the template outlives a change of the member
    // during the delay.
    std::shared_ptr<engine::Prefab> prefab = prfGoldCollected;
    ComponentDelayExtension::InvokeDelay(*this, delay, [this, prefab, screen, amount, diamond] {
        engine::GameObject* copy = prefab->Instantiate(gameObject());
        copy->transform().SetPosition({screen.x, screen.y, 0});
        auto* text = copy->GetComponent<GoldCollected>();
        if (!text) return;
        if (diamond) text->SetColor(kDiamondColor);
        text->Init(amount);
    });
}

void ResourceCollectManager::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    // A battle in another mode collects no gold, so it reports 0 here. The mode is not checked,
    // and all three steps run after every battle.
    SaveStep("the best battle gold",
             [&] { GD_Player::Instance().SetMaxGoldCollected(goldCollectPerBattle_); });
    SaveStep("saving the inventory",
             [] { GD_Inventory::Instance().SaveAllResourcesInMemToDisk(true); });
    SaveStep("saving the player's level and experience",
             [] { GD_Player::Instance().UpdateResourceInMemToDb(); });
    // Closes payments until the next battle start. The gold count stays readable until then.
    battleMode_ = BattleMode::None;
}

}  // namespace ramparion
