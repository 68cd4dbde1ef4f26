/*
 * Keeps a map from a character's hash to its HP bar and runs it from three sides: AddObject puts
 * bars in, damage messages set or remove them, and LateUpdate moves them over their characters.
 * Init must run before damage or battle-end messages can have any effect, and OnDestroy takes both
 * subscriptions back. The map holds weak-style references, so a bar destroyed elsewhere reads as
 * null and its entry is dropped on the next LateUpdate.
 */
#include "screens/home/HPBarManager.h"

#include "battle/BaseCharacterController.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Log.h"
#include "framework/SingletonObserver.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/ScreenFollow.h"

namespace ramparion {

void HPBarManager::Init() {
    // The flag keeps a second Init from adding the damage listener twice.
    if (!listening_) {
        SingletonObserver<DmgTaken>::Instance().AddListen(
            [this](const DmgTaken& m) { OnDmgTaken(m); }, this);
        listening_ = true;
    }
    // The empty second argument is the battle-start handler: bars come through AddObject, so a
    // start needs no work here.
    gameManager_ = BattleFollow::Follow(
        this, {}, [this](Define::BattleEndStatus s, BattleMode m, int32_t l, bool r) {
            OnBattleEnd(s, m, l, r);
        });
}

void HPBarManager::OnDestroy() {
    // The listener captures this, so it must be gone before the object is. HasInstance is asked
    // first so that teardown does not call Instance() on an observer that no longer exists.
    if (listening_ && SingletonObserver<DmgTaken>::HasInstance())
        SingletonObserver<DmgTaken>::Instance().RemoveListen(this);
    listening_ = false;
    BattleFollow::Unfollow(gameManager_, this);
}

void HPBarManager::AddObject(engine::GameObject* character, float hp,
                             Define::CharacterType characterType) {
    if (!character) return;
    engine::GameObject* container = nullptr;
    // Green is the default for leaders and summoned units; only the Monster case swaps in red.
    std::shared_ptr<engine::Prefab> prefab = prfHPBarGreen;
    switch (characterType) {
        case Define::CharacterType::Leader:
            container = wrpLeaders.get();
            break;
        case Define::CharacterType::Monster:
            container = wrpMonsters.get();
            prefab = prfHPBarRed;
            break;
        case Define::CharacterType::SummonUnit:
            container = wrpSummonUnits.get();
            break;
        default:
            engine::Log::Error("HPBarManager: no HP bar for character type {}",
                               static_cast<int32_t>(characterType));
            return;
    }
    if (!container || !prefab) return;
    // Stays 0 for a character without a BaseCharacterController, which puts the bar right at its
    // screen point.
    float offsetY = 0;
    if (auto* unit = character->GetComponent<BaseCharacterController>())
        offsetY =
            DatabaseConfigManager::Instance().CharacterSO.GetById(unit->CharacterId).HpBarOffsetY;

    engine::GameObject* barObject = prefab->Instantiate(container);
    auto* bar = barObject->GetComponent<HPBarUI>();
    if (!bar) {
        engine::Destroy(barObject);
        return;
    }
    // Placed here already, so the bar does not wait at the prefab's own position for the next
    // LateUpdate.
    ScreenFollow(*container).PlaceOver(*barObject, *character, offsetY);
    // The same hp goes in as maximum and current value: 120 gives a bar at 120 of 120. Init also
    // zeroes placedView, so LateUpdate places the bar once more under its own view number.
    bar->Init(character, hp, hp, offsetY);

    // For a new hash, operator[] inserts a null reference, so the check below finds no old bar and
    // the slot is simply filled.
    engine::Ref<HPBarUI>& slot = hpBars_[HashOf(*character)];
    // A unit registered again keeps one bar.
    if (HPBarUI* old = slot.get(); old && old != bar) engine::Destroy(old->gameObject());
    slot = bar;
}

void HPBarManager::ClearAll() {
    for (auto& [hash, bar] : hpBars_)
        if (HPBarUI* b = bar.get()) engine::Destroy(b->gameObject());
    hpBars_.clear();
}

HPBarUI* HPBarManager::Bar(int32_t hash) const {
    auto it = hpBars_.find(hash);
    return it == hpBars_.end() ? nullptr : it->second.get();
}

void HPBarManager::LateUpdate() {
    if (hpBars_.empty()) return;
    const ScreenFollow follow(*gameObject());
    // Numbers start at 1 because placedView 0 means "not placed". The first pass therefore goes
    // from 0 to 1 even if the view equals the default view_; a later camera or screen change gives
    // 2, and bars noted under 1 no longer match and are placed again.
    if (const ScreenFollow::View view = follow.view(); viewNumber_ == 0 || !(view == view_)) {
        view_ = view;
        ++viewNumber_;
    }
    for (auto it = hpBars_.begin(); it != hpBars_.end();) {
        HPBarUI* bar = it->second.get();
        if (!bar) {
            it = hpBars_.erase(it);
            continue;
        }
        // Advanced before the early continues below, so each path moves on exactly once; the erase
        // path above has already taken the next iterator.
        ++it;
        engine::GameObject* character = bar->Character();
        if (!character) continue;
        // Most of a held wave stands at the wall: a bar over a character that did not move, not
        // moved itself, under the same view, is where placing it again would put it.
        const engine::Transform& bt = bar->transform();
        if (bar->placedView == viewNumber_ && !bt.ChangedSince(bar->placedStamp) &&
            !character->transform().ChangedSince(bar->placedStamp))
            continue;
        const bool placed = follow.PlaceOver(*bar->gameObject(), *character, bar->OffsetY());
        // Read after PlaceOver, so the bar's own move is not counted as a change next frame. One
        // stamp serves for both bar and character.
        bar->placedStamp = engine::Transform::LastChangeStamp();
        // A failed placing notes 0, which never equals viewNumber_ here, so the bar is tried again
        // every frame until it succeeds.
        bar->placedView = placed ? viewNumber_ : 0;
    }
}

void HPBarManager::OnDmgTaken(const DmgTaken& message) {
    if (hpBars_.empty()) return;
    auto it = hpBars_.find(message.Hash);
    if (it == hpBars_.end()) return;
    HPBarUI* bar = it->second.get();
    // At 0 or below the entry goes with the bar, so later messages for the same hash find nothing
    // and are ignored.
    if (message.CurrentHP <= 0) {
        if (bar) engine::Destroy(bar->gameObject());
        hpBars_.erase(it);
        return;
    }
    if (bar) bar->SetValue(message.CurrentHP);
}

void HPBarManager::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    ClearAll();
}

}  // namespace ramparion
