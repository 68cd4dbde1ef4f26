/*
 * Connects characters, effect messages and battle ends to rows of status icons. AddObject creates
 * a hidden row and files it under the character's hash; OnEffectAddRemove finds the row by the
 * hash in the message and adds or removes an icon. LateUpdate moves the rows that have icons over
 * their characters. Rows go when the unit dies, when the battle ends or when this component is
 * destroyed, and OnDestroy also gives back the subscriptions and sprite handles taken in Init.
 */
#include "screens/home/EffectOnSelfUIManager.h"

#include <utility>

#include "battle/BaseCharacterController.h"
#include "battle/StatsModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "framework/SingletonObserver.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/ScreenFollow.h"

namespace ramparion {

namespace {

// The key of the row map. It has to be the same value that senders put in
// EffectAddRemove::CharacterHash, or their messages find no row.
int32_t HashOf(const engine::GameObject& character) {
    return static_cast<int32_t>(character.GetHashCode());
}

}  // namespace

void EffectOnSelfUIManager::Init() {
    // Init can be called again: pictures already loaded are kept, and the listening flag prevents
    // a second subscription.
    if (sprites_.empty()) {
        engine::AssetRegistry& registry = engine::AssetRegistry::Current();
        for (auto [name, address] :
             {std::pair{"Freeze", kFreezeAddress}, std::pair{"Stun", kStunAddress},
              std::pair{"Slow", kSlowAddress}}) {
            engine::AssetHandle<engine::Sprite> load =
                registry.LoadAssetAsync<engine::Sprite>(address);
            sprites_[name] = load.WaitForCompletion();
            // The handles are kept beside the sprites because OnDestroy needs them to release what
            // was loaded.
            loads_.push_back(std::move(load));
        }
    }
    if (!listening_) {
        SingletonObserver<EffectAddRemove>::Instance().AddListen(
            [this](const EffectAddRemove& m) { OnEffectAddRemove(m); }, this);
        listening_ = true;
    }
    gameManager_ = BattleFollow::Follow(
        this, {}, [this](Define::BattleEndStatus s, BattleMode m, int32_t l, bool r) {
            OnBattleEnd(s, m, l, r);
        });
}

void EffectOnSelfUIManager::OnDestroy() {
    ClearEffectOnSelf();
    // The singleton may already be gone during teardown, so it is asked for only if it still
    // exists.
    if (listening_ && SingletonObserver<EffectAddRemove>::HasInstance())
        SingletonObserver<EffectAddRemove>::Instance().RemoveListen(this);
    listening_ = false;
    BattleFollow::Unfollow(gameManager_, this);
    for (auto& load : loads_) load.Release();
    loads_.clear();
    // Emptied together with the handles, so no sprite stays listed after its load was released.
    sprites_.clear();
}

void EffectOnSelfUIManager::AddObject(engine::GameObject* character, Define::CharacterType) {
    if (!character || !prfEffectOnSelf) return;
    auto* unit = character->GetComponent<BaseCharacterController>();
    // A character without a BaseCharacterController still gets a row, with no vertical offset and
    // no death handler.
    const float offsetY = unit ? DatabaseConfigManager::Instance()
                                     .CharacterSO.GetById(unit->CharacterId)
                                     .EffectOnSelfOffsetY
                               : 0;
    engine::GameObject* rowObject = prfEffectOnSelf->Instantiate(gameObject());
    auto* row = rowObject->GetComponent<EffectOnSelfUI>();
    // Checked before the old entry is touched: if the template lacks the row component, a
    // character registered earlier keeps its row.
    if (!row) {
        engine::Destroy(rowObject);
        return;
    }
    row->Init(character, offsetY);
    // An empty row shows nothing: it waits inactive for its first icon.
    rowObject->SetActive(false);

    const int32_t hash = HashOf(*character);
    // The old death handler has to go before the new one is added below. Removal is keyed by this
    // manager alone, so it could not tell the two apart afterwards.
    if (auto it = effectOnSelfs.find(hash); it != effectOnSelfs.end()) {
        // A unit registered again keeps one row.
        Unfollow(it->second);
        if (EffectOnSelfUI* old = it->second.row.get()) engine::Destroy(old->gameObject());
        effectOnSelfs.erase(it);
    }
    Entry& entry = effectOnSelfs[hash];
    entry.row = row;
    entry.unit = unit;
    if (unit && unit->StatsModule())
        unit->StatsModule()->OnDied.Add([this](engine::GameObject* go) { OnCharacterDied(go); },
                                        this);
}

// Units without stats were never subscribed, and a unit may be gone before its entry, so both are
// checked.
void EffectOnSelfUIManager::Unfollow(const Entry& entry) {
    if (BaseCharacterController* unit = entry.unit.get())
        if (unit->StatsModule()) unit->StatsModule()->OnDied.Remove(this);
}

void EffectOnSelfUIManager::RemoveObject(engine::GameObject* character) {
    if (!character) return;
    auto it = effectOnSelfs.find(HashOf(*character));
    if (it == effectOnSelfs.end()) return;
    if (EffectOnSelfUI* row = it->second.row.get()) engine::Destroy(row->gameObject());
    effectOnSelfs.erase(it);
}

void EffectOnSelfUIManager::OnCharacterDied(engine::GameObject* character) {
    if (!character) return;
    // Unfollow needs the unit held in the entry, so it comes before RemoveObject, which erases
    // that entry.
    if (auto it = effectOnSelfs.find(HashOf(*character)); it != effectOnSelfs.end())
        Unfollow(it->second);
    RemoveObject(character);
}

void EffectOnSelfUIManager::OnEffectAddRemove(const EffectAddRemove& message) {
    if (effectOnSelfs.empty()) return;
    auto it = effectOnSelfs.find(message.CharacterHash);
    // Messages about characters that have no row are dropped, not stored: an effect that arrives
    // before AddObject gets no icon later.
    if (it == effectOnSelfs.end()) return;
    EffectOnSelfUI* row = it->second.row.get();
    if (!row) return;
    switch (message.Status) {
        case EffectAddRemove::EStatus::Add: {
            auto picture = sprites_.find(message.EffectName);
            // Only the known effects have a picture to show.
            if (picture != sprites_.end()) row->AddEffect(message.EffectName, picture->second);
            break;
        }
        case EffectAddRemove::EStatus::Remove:
            row->RemoveEffect(message.EffectName);
            break;
        case EffectAddRemove::EStatus::None:
            break;
    }
}

void EffectOnSelfUIManager::ClearEffectOnSelf() {
    for (auto& [hash, entry] : effectOnSelfs) {
        Unfollow(entry);
        if (EffectOnSelfUI* row = entry.row.get()) engine::Destroy(row->gameObject());
    }
    // Entries are dropped after the loop, as erasing them inside it would invalidate the
    // iteration.
    effectOnSelfs.clear();
}

// Returns null for a hash that was never registered or whose row was removed.
EffectOnSelfUI* EffectOnSelfUIManager::Row(int32_t hash) const {
    auto it = effectOnSelfs.find(hash);
    return it == effectOnSelfs.end() ? nullptr : it->second.row.get();
}

void EffectOnSelfUIManager::LateUpdate() {
    if (effectOnSelfs.empty()) return;
    // Built once per call and shared by the rows, after the early return, so frames without
    // characters skip it.
    const ScreenFollow follow(*gameObject());
    for (auto& [hash, entry] : effectOnSelfs) {
        EffectOnSelfUI* row = entry.row.get();
        // Empty rows stay where they are, hidden.
        if (!row || !row->HaveEffect()) continue;
        if (engine::GameObject* character = row->Character())
            follow.PlaceOver(*row->gameObject(), *character, row->OffsetY());
    }
}

void EffectOnSelfUIManager::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    ClearEffectOnSelf();
}

}  // namespace ramparion
